#!/usr/bin/env bash
# ./run from an empty install folder to a stopped server. The folder's name is too long for a socket, and not fit for
# a connection string.
set -euo pipefail
run=$(dirname "$0")/../../run
scratch=$(mktemp -d)
shop="$scratch/магазин; $(printf 'x%.0s' {1..100})"
unset DISPLAY QT_QPA_PLATFORM DORVANO_FIRST_PASSWORD
trap 'DORVANO_HOME=$shop "$run" --stop; find "$HOME/.cache/dorvano-sockets" -lname "$scratch/*" -delete 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() { echo "$1"$'\n'"${said-}" && exit 1; }
run_in() { DORVANO_HOME=$1 "$run" "${@:2}" 2>&1; }

said=$(run_in "$shop" --prepare zentor & run_in "$shop" --prepare zentor && wait $!) || fail "two first starts at once failed"
[[ $(grep -c 'First user' <<<"$said") == 1 ]] || fail "the first password must be shown once"
[[ $(stat -c %a "$shop/DORVANO.udl") == 600 ]] || fail "others can read the data-access file"
[[ $(stat -c %a "$shop") == 700 ]] || fail "others can open the install folder"
# Only the owner may make the link to the socket, or the folder that holds it.
links=$(dirname "$(dirname "$(sed -n 's/.*SOCKET=\([^;]*\).*/\1/p' "$shop/DORVANO.udl")")")
[[ -O $links && $(stat -c %a "$links") == 700 && -O ${links%/*} ]] &&
  (((8#$(stat -c %a "${links%/*}") & 8#22) == 0)) || fail "another user could make the link to the socket in $links"

# The shop holds only its first user, so the demo goes in; the back office asks for no login.
said=$(run_in "$shop" --demo --prepare zentor) || fail "the demo was not added"
[[ $said == *'The back office has no login'* && $said != *'Log in'* ]] || fail "the back office was given the till's login"

mkdir "$scratch/office"
cp "$shop/DORVANO.udl" "$scratch/office"
said=$(run_in "$scratch/office" zentor) && fail "success was reported without a display"
[[ $said == *'no display'* ]] || fail "the missing display was not named"
[[ ! -e $scratch/office/db ]] || fail "a private server was made although the data-access file names another"

# An option that only shapes what another one does is refused without it, and nothing is done.
setup=$(dirname "$0")/../../build/bin/dorvano-setup
for options in "--hints-for zentor" "--port 3307" "--any-host"; do
  said=$(DORVANO_HOME=$shop "$setup" $options 2>&1) && fail "$options was taken without the option that it shapes"
  [[ $said == *"${options%% *} has no effect without --"* ]] || fail "the refusal of $options did not say why"
done

# An argument that ./run does not take is named before the usage.
for options in "--port 3310" "--hints-for zentor"; do
  code=0
  said=$(run_in "$shop" $options) || code=$?
  [[ $code == 2 && $(head -n 1 <<<"$said") == "./run does not take ${options%% *}" ]] ||
    fail "./run $options did not name what it does not take"
done

said=$(run_in "$shop" --stop)
[[ ! -e $shop/db/socket ]] || fail "the server still runs"
