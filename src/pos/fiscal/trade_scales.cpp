/*
 * Hides five scale drivers with different calls, units and error reports behind one way to
 * connect, weigh and disconnect. TradeScales owns the driver component for the whole run, and
 * builds a small Model around it for each operation, chosen from a table by the scale type in the
 * settings. OpenScales must have created the component before ReadWeight or Close can do anything.
 * The type it was started with is remembered, so that a changed setting never sends one model's
 * calls to another model's driver.
 */
#include "pos/fiscal/trade_scales.h"

#include <utility>

#include "pos/fiscal/driver_link.h"

namespace pos {
namespace {

using devices::Long, devices::Ref, devices::Variant;

constexpr const char* kNotConnected = "Ошибка подключения к весам";

/// The calls of one model. Lives for one operation.
class Model : public DriverLink {
 public:
  // Neither the desk nor the component is owned; both must outlive the model. That holds because
  // TradeScales keeps the component while a model is in use.
  Model(const Desk& desk, devices::Component* component) : DriverLink(component), desk_(desk) {}
  virtual ~Model() = default;

  /// False when the driver says that it could not connect.
  virtual bool Connect() = 0;
  virtual void Disconnect() {}
  /// In kilograms; nothing after an error that has been shown.
  virtual std::optional<Decimal> Weigh(std::optional<Money> price) = 0;

 protected:
  int Port() const { return desk_.settings.ScalePort; }
  Variant PortName() const { return Ref("COM" + QString::number(Port())); }
  // A missing price is sent as 0, and 12.50 as 1250.
  static Variant InKopecks(std::optional<Money> price) {
    return Ref(Long(price.value_or(Money()).Hundredths(Rounding::HalfEven)));
  }
  // 1234 grams become 1.234 kilograms.
  static Decimal FromGrams(const Variant& grams) { return Decimal::Scaled(grams.Int(), 3); }

  const Desk& desk_;
};

struct CasModel : Model {
  using Model::Model;

  bool Connect() override {
    Call("Connect", {Long(Port()), 0});
    // The driver's result is not looked at, so only a failed call tells that the connection did
    // not work; OpenScales gets that from Attempt.
    return true;
  }
  void Disconnect() override { Call("Disconnect"); }
  std::optional<Decimal> Weigh(std::optional<Money>) override {
    // Refreshes the property that is read next; without it Weight would not be a new reading.
    Call("UpdateOnlyWeight");
    return Get("Weight").Number();
  }
};

struct BtaModel : Model {
  using Model::Model;

  bool Connect() override {
    Checked("OpenComPort", {PortName(), Blank()});
    // Checked has already shown a bad port state, so returning false would add a second message
    // for the same trouble.
    return true;
  }
  void Disconnect() override { Call("CloseComPort", {Blank()}); }
  std::optional<Decimal> Weigh(std::optional<Money> price) override {
    Checked("SetPrice", {InKopecks(price), Blank()});
    // The driver fills in all four arguments: the first is the weight in grams, the last the state
    // that Checked looks at.
    return FromGrams(Checked("GetInfo", {Blank(), Blank(), Blank(), Blank()}).front());
  }

 private:
  // A placeholder passed by reference, for the driver to write into.
  static Variant Blank() { return Ref(Long(0)); }

  /// The driver leaves the state of the port in the last argument.
  devices::Arguments Checked(const QString& method, const devices::Arguments& arguments) {
    devices::Arguments written = Call(method, arguments).arguments;
    ShowScaleError(written.back().Int());
    return written;
  }

  void ShowScaleError(int status) const {
    constexpr const char* kStates[] = {"", " closed!", " not responding!"};
    // States count from 1: 2 shows " closed!" and 3 " not responding!". Zero and unknown states
    // show nothing.
    if (status >= 1 && status <= std::ssize(kStates))
      desk_.prompts.Say("Scale Error: port СОМ" + QString::number(Port()) + kStates[status - 1]);
  }
};

struct Scale45Model : Model {
  using Model::Model;

  bool Connect() override {
    Set("DeviceEnabled", true);
    // A missing result code passes as success here, but not in Weigh, where a weight is taken only
    // after an explicit 0.
    return Code("ResultCode").value_or(0) == 0;
  }
  void Disconnect() override { Set("DeviceEnabled", false); }
  std::optional<Decimal> Weigh(std::optional<Money> price) override {
    if (price) Set("UnitPrice", devices::Single(*price));
    Call("ReadWeight");
    if (Code("ResultCode") == 0) return Get("Weight").Number();
    desk_.prompts.Inform(desk_.Translate("Ошибка связи с весами...") + "\n\r" +
                         Get("ResultDescription").Text());
    return std::nullopt;
  }
};

struct ExternalModel : Model {
  using Model::Model;

  bool Connect() override {
    const Variant opened = Call("OpenComPort_", {PortName()}).result;
    // A driver that returns nothing at all counts as connected; only an explicit result other than
    // true is a failure.
    return opened.IsEmpty() || opened.IsTrue();
  }
  std::optional<Decimal> Weigh(std::optional<Money>) override { return Call("GetWeight_").result.Number(); }
};

struct IcsModel : Model {
  using Model::Model;

  // The result is inverted: Init returns true when it fails.
  bool Connect() override { return !Call("Init", {Ref(Port())}).result.IsTrue(); }
  void Disconnect() override { Call("Uninit"); }
  std::optional<Decimal> Weigh(std::optional<Money> price) override {
    Call("Set_price", {InKopecks(price)});
    // Leaves the scales time to take the price before the weight is asked for.
    Pause(std::chrono::milliseconds(100));
    return FromGrams(Call("Get_weight").result);
  }
};

template <class M>
std::unique_ptr<Model> Make(const Desk& desk, devices::Component* component) {
  // Gives every model the same creating function, so that the table can hold plain function
  // pointers.
  return std::make_unique<M>(desk, component);
}

/// In the order of ScaleType, which counts from 1.
constexpr struct ModelType {
  const char* identifier;
  std::unique_ptr<Model> (*make)(const Desk&, devices::Component*);
  // True for the two models whose Weigh sends a price on every reading.
  bool needsPrice;
} kModels[] = {
    {"CAS_AD_AP.Scale", Make<CasModel>, false},   {"ScalesCOMServer.ScalesServerBTA", Make<BtaModel>, true},
    {"AddIn.Scale45", Make<Scale45Model>, false}, {"ZVK_scale_trade.ZVKscale", Make<ExternalModel>, false},
    {"AddIn.Ics_nt", Make<IcsModel>, true},
};

const ModelType* FindModel(int type) {
  // Type 2 is the row at index 1. Types 0 and 6 lie outside the table and mean no scales.
  return type >= 1 && type <= std::ssize(kModels) ? &kModels[type - 1] : nullptr;
}

}  // namespace

void TradeScales::OpenScales() {
  const ModelType* type = FindModel(desk_.settings.ScaleType);
  // The flag is set only once a model is found, so a call without scales leaves a later one free
  // to start them. It is set before the driver is created, so a failed start is not repeated.
  if (!type || std::exchange(ScaleOpened, true)) return;
  try {
    ScaleObj = desk_.machine.components.Create(type->identifier);
  } catch (const devices::ComponentError&) {
    return desk_.Alert("Нет связи с драйвером весов");
  }
  startedType_ = desk_.settings.ScaleType;

  const std::unique_ptr<Model> model = type->make(desk_, ScaleObj.get());
  // There are two ways to fail: Connect returns false, or a call inside it fails and Attempt hands
  // the error back. The component is kept in both cases, and ReadWeight will still try it.
  const DriverLink::Failure failure = model->Attempt(OnFailure::GoOn, [&] {
    if (!model->Connect()) desk_.Alert(kNotConnected);
  });
  if (failure)
    desk_.prompts.Say(desk_.Translate(kNotConnected) + "\n\r" +
                      ErrorLine(failure->Number(), failure->Text()));
}

void TradeScales::Close() {
  if (!ScaleObj) return;
  // The lookup cannot come back empty: startedType_ is set whenever ScaleObj is, and only to a
  // type that was found.
  const std::unique_ptr<Model> model = FindModel(startedType_)->make(desk_, ScaleObj.get());
  // The outcome is ignored, because the component is released either way.
  model->Attempt(OnFailure::GoOn, [&] { model->Disconnect(); });
  ScaleObj.reset();
}

bool TradeScales::NeedPrice() const {
  const ModelType* type = FindModel(desk_.settings.ScaleType);
  return type && type->needsPrice;
}

std::optional<Quantity> TradeScales::ReadWeight(std::optional<Money> unitPrice) {
  // A model that was chosen since the start has no driver until the program is started again.
  if (!ScaleObj || startedType_ != desk_.settings.ScaleType) return std::nullopt;
  const std::unique_ptr<Model> model = FindModel(startedType_)->make(desk_, ScaleObj.get());
  std::optional<Decimal> weight;
  // The weight stays empty when the call fails, just as when the model returns nothing.
  model->Attempt(OnFailure::Stop, [&] { weight = model->Weigh(unitPrice); });
  if (!weight) return std::nullopt;
  // Rounds to whole grams, halves away from zero: 1.2345 becomes 1.235.
  return Quantity::Round(*weight, 3, Rounding::HalfAway);
}

}  // namespace pos
