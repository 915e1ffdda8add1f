# What ./run, ./test and ./bench share: packages, the build and a private MariaDB. Meant to be sourced.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PATH=$PATH:/usr/sbin

say() { printf '%s\n' "$*" >&2; }
die() { say "$@"; exit 1; }

# locked FOLDER COMMAND... runs the command while no other script does so for the same folder.
locked() {
  local guarded=$1
  shift
  {
    flock --nonblock 9 || { say "Waiting for another command that works in $guarded" && flock 9; }
    "$@"
  } 9<"$guarded"
}

# install_packages [PACKAGE...] installs those of the packages in scripts/packages.txt, and of the ones named,
# that are missing. A script that needs a tool which the programs do not names its package.
install_packages() { locked "$root" install_missing_packages "$@"; }

install_missing_packages() {
  local wanted missing as_root=()
  mapfile -t wanted < <({ sed 's/#.*//' "$root/scripts/packages.txt"; printf '%s\n' "$@"; } | xargs -n1 | sort -u)
  mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}") \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
  ((${#missing[@]})) || return 0
  say "Installing packages: ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || die "There is no sudo here. Install them as root, then run this again."
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build PRESET [TARGET...]
build() { locked "$root" configure_and_build "$@"; }

configure_and_build() {
  local preset=$1 folder=$root/build
  shift
  [[ $preset == default ]] || folder+=-$preset
  if [[ ! -f $folder/build.ninja ]]; then
    say "Configuring the build; the first one takes a few minutes"
    (cd "$root" && cmake --preset "$preset" --log-level=WARNING >/dev/null)
  fi
  say "Building ${*:-everything}"
  cmake --build "$folder" ${1:+--target "$@"} >&2
}

# connection_string FOLDER [DATABASE] names the server that start_server runs in FOLDER.
connection_string() { echo "DRIVER={MariaDB Unicode};SOCKET=$1/socket;UID=root${2:+;DATABASE=$2}"; }

server_runs() { mariadb-admin --no-defaults --socket="$1/socket" --user=root ping &>/dev/null; }
stop_server() { mariadb-admin --no-defaults --socket="$1/socket" --user=root shutdown; }
run_sql() { mariadb --no-defaults --socket="$1/socket" --user=root --execute="$2"; }

# The server options with which a commit is on the disk before it is answered.
durable_commits=(--innodb-flush-log-at-trx-commit=1 --innodb-doublewrite=1)

# start_server FOLDER [SERVER OPTION...] starts a server with its data, socket and log in FOLDER. It opens no
# network port and has no accounts: only the folder's owner can reach the socket.
start_server() {
  local folder=$1 server
  shift
  server_runs "$folder" && return 0
  mkdir -p "$folder/data"
  chmod 700 "$folder"
  setsid mariadbd --no-defaults --user="$(id -un)" --datadir="$folder/data" --socket="$folder/socket" \
    --pid-file="$folder/pid" --tmpdir="$folder" --skip-networking --skip-grant-tables "$@" \
    </dev/null >>"$folder/log" 2>&1 &
  server=$!
  until server_runs "$folder"; do
    kill -0 "$server" 2>/dev/null || die "The database server did not start:"$'\n'"$(tail -n 5 "$folder/log")"
    sleep 0.1
  done
}

# start_throwaway_server [SERVER OPTION...] starts a server that goes away, data and all, when the script ends.
# Its folder is then in $server_folder.
start_throwaway_server() {
  server_folder=$(mktemp -d -t dorvano.XXXXXX)
  trap 'kill -9 "$(cat "$server_folder/pid")" 2>/dev/null; rm -rf "$server_folder"' EXIT
  start_server "$server_folder" "$@"
}
