/*
 * Runs TradeScales against a scripted driver and compares the calls it records, or the messages
 * told, with a table. The settings choose one of five models by number, and PlugIn builds new
 * scales for each table row, so nothing carries over from the model before. A test may then spoil
 * one scripted answer, but has to do so before it opens the scales.
 */
#include "pos/fiscal/trade_scales.h"

#include "fiscal_fixture.h"

namespace {

using namespace pos;
using namespace support;

class Scales : public FiscalTest {
 protected:
  Scales() { desk.settings.ScalePort = 4; }

  /// A new run with scales on which lie 1,234 kg.
  void PlugIn(int model) {
    desk.settings.ScaleType = model;
    scales.emplace(desk);
    driver.ForgetScript();
    driver.Returns("Init", 0);
    // The same weight in the form that each model reports: a double, a text with a decimal comma,
    // whole grams as a return value, and whole grams in an output argument.
    driver.Returns("Weight?", devices::Double(Number("1,234")));
    driver.Returns("GetWeight_", "1,234");
    driver.Returns("Get_weight", 1234);
    driver.Writes("GetInfo", 0, 1234);
  }

  std::optional<TradeScales> scales;
};

TEST_F(Scales, EachModelIsStartedOnceReadAndClosed) {
  const struct {
    QString identifier;
    QString calls;
  } models[] = {
      {"CAS_AD_AP.Scale", "Connect(4L, 0) UpdateOnlyWeight() Weight? Disconnect()"},
      {"ScalesCOMServer.ScalesServerBTA",
       "OpenComPort(&'COM4', &0L) SetPrice(&1250L, &0L) GetInfo(&0L, &0L, &0L, &0L) CloseComPort(&0L)"},
      {"AddIn.Scale45", "DeviceEnabled=true ? UnitPrice=12.5f ReadWeight() ? Weight? DeviceEnabled=false"},
      {"ZVK_scale_trade.ZVKscale", "OpenComPort_(&'COM4') GetWeight_()"},
      {"AddIn.Ics_nt", "Init(&4) Set_price(&1250L) pause 100 Get_weight() Uninit()"},
  };
  // The place in the table is the model number, so the order of the rows matters.
  for (int number = 0; const auto& model : models) {
    PlugIn(++number);
    scales->OpenScales();
    // The second opening must add no call to the expected list.
    scales->OpenScales();
    // The price of 12,5 reaches models 2 and 5 as 1250 hundredths and model 3 as 12.5; models 1
    // and 4 get none.
    EXPECT_EQ(scales->ReadWeight(Sum("12,5")), Units("1,234")) << number;
    scales->Close();
    EXPECT_EQ(std::exchange(driver.created, {}).join(' '), model.identifier);
    EXPECT_EQ(Calls(), model.calls);
  }
}

TEST_F(Scales, TroubleIsReported) {
  const QString notConnected = "Ошибка подключения к весам";
  const struct {
    int model;
    std::function<void()> trouble;
    QString messages;
    // Independent of the message: models 2, 4 and 5 can report a failed start and still weigh,
    // while a weight that is no number gives neither a message nor a value.
    bool weighs;
  } cases[] = {
      {1, [&] { driver.Fails(""); }, notConnected + "\n\rError 57: нет бумаги", false},
      {1, [&] { driver.Returns("Weight?", "перегруз"); }, "", false},
      {2, [&] { driver.Writes("OpenComPort", 1, 2); }, "Scale Error: port СОМ4 closed!", true},
      {2, [&] { driver.Writes("SetPrice", 1, 3); }, "Scale Error: port СОМ4 not responding!", true},
      {3, [&] { driver.Returns("Result", -1); }, notConnected + " | Ошибка связи с весами...\n\r-1", false},
      {4, [&] { driver.Returns("OpenComPort_", false); }, notConnected, true},
      {5, [&] { driver.Returns("Init", 1); }, notConnected, true},
      {5, [&] { driver.installed = false; }, "Нет связи с драйвером весов", false},
  };
  for (const auto& c : cases) {
    PlugIn(c.model);
    c.trouble();
    scales->OpenScales();
    EXPECT_EQ(scales->ReadWeight(Sum("1")).has_value(), c.weighs) << c.model;
    EXPECT_EQ(Told(), c.messages) << c.model;
  }
}

}  // namespace
