# shellcheck shell=bash
# Private PostgreSQL servers. Each lives in one folder that only its owner can enter and listens on a Unix socket
# there alone, so it needs no port and no password.

postgres_bin=/usr/lib/postgresql/15/bin

# PostgreSQL refuses to run as root.
as_server_user() {
    if ((EUID == 0)); then
        (cd / && setpriv --reuid postgres --regid postgres --init-groups "$@")
    else
        "$@"
    fi
}

server_runs() {
    [[ -d $1/data ]] && as_server_user "$postgres_bin/pg_ctl" -D "$1/data" status >/dev/null
}

# start_server FOLDER [SETTING=VALUE...]; the settings count when the server is created.
#
# The database's owner, korvel_owner, is no superuser, as on an office's server (docs/office.md), so that nothing
# passes here only because the deployer could do anything. The superuser is korvel_admin. Beyond what an office's
# owner has, korvel_owner may end other roles' connections and set the few settings that the tests, the benchmarks
# and the sample office's generator change for themselves.
start_server() {
    local folder=$1 created=
    shift
    if [[ ! -d $folder/data ]]; then
        mkdir -p "$folder"
        chmod 700 "$folder"
        ((EUID != 0)) || chown postgres: "$folder"
        as_server_user "$postgres_bin/initdb" -D "$folder/data" --username korvel_admin --auth trust \
            --encoding UTF8 --locale C.UTF-8 --no-sync --no-instructions >/dev/null
        printf '%s\n' "listen_addresses=''" "unix_socket_directories='$folder'" "$@" >>"$folder/data/postgresql.conf"
        created=yes
    fi
    server_runs "$folder" ||
        as_server_user "$postgres_bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -o '-p 5432' --silent start
    [[ -z $created ]] || as_superuser "$folder" postgres -c "CREATE ROLE korvel_owner LOGIN CREATEDB CREATEROLE" \
        -c "GRANT pg_signal_backend TO korvel_owner" \
        -c "GRANT SET ON PARAMETER session_replication_role, log_statement, log_parameter_max_length,
                log_parameter_max_length_on_error TO korvel_owner"
}

# as_superuser FOLDER DATABASE PSQL_ARGUMENT...
as_superuser() {
    local folder=$1 database=$2
    shift 2
    "$postgres_bin/psql" -h "$folder" -p 5432 -U korvel_admin -d "$database" -Xq -v ON_ERROR_STOP=1 -o /dev/null "$@"
}

# stop_server FOLDER [MODE]
stop_server() {
    if server_runs "$1"; then
        as_server_user "$postgres_bin/pg_ctl" -D "$1/data" --mode "${2:-fast}" --silent stop
    fi
}

# Points psql and scripts/db at the server in FOLDER.
use_server() {
    export PGHOST=$1 PGPORT=5432 PGUSER=korvel_owner
}

new_password() {
    head -c 9 /dev/urandom | base64 | tr '+/' 'xy'
}

# Tests and benchmarks keep business time in a zone where it is now between 02:00 and 03:00, whatever the hour: the
# sample night then lies inside one business day, which ends at 07:00. The program and psql both follow it.
use_test_night() {
    local utc_hour offset
    utc_hour=$(date -u +%H)
    offset=$(((2 - 10#$utc_hour + 48) % 24))
    ((offset <= 12)) || offset=$((offset - 24))
    if ((offset >= 0)); then
        KORVEL_TIME_ZONE=KVL-$offset
    else
        KORVEL_TIME_ZONE=KVL+$((-offset))
    fi
    PGTZ=$KORVEL_TIME_ZONE
    export KORVEL_TIME_ZONE PGTZ
}

# Starts a server that is removed when the calling script ends. Its database "sample" is the sample office, whose
# users all have the password $KORVEL_ADMIN_PASSWORD. Arguments are further server settings.
start_throwaway_server() {
    KORVEL_TEST_SERVER=$(mktemp -d /tmp/korvel-server.XXXXXX)
    KORVEL_ADMIN_PASSWORD=$(new_password)
    export KORVEL_TEST_SERVER KORVEL_ADMIN_PASSWORD
    use_test_night
    trap 'stop_server "$KORVEL_TEST_SERVER" immediate; rm -rf "$KORVEL_TEST_SERVER"' EXIT
    start_server "$KORVEL_TEST_SERVER" max_connections=400 "$@"
    use_server "$KORVEL_TEST_SERVER"
    PGDATABASE=sample scripts/db sample >/dev/null
    # The checker of function bodies, for the tests only, in a schema that the program's role cannot see.
    as_superuser "$KORVEL_TEST_SERVER" sample --file db/superuser.sql
    as_superuser "$KORVEL_TEST_SERVER" sample -c 'CREATE SCHEMA checks' \
        -c 'CREATE EXTENSION plpgsql_check SCHEMA checks' -c 'REVOKE ALL ON SCHEMA checks FROM PUBLIC' \
        -c 'GRANT USAGE ON SCHEMA checks TO korvel_owner'
    # Members of the role "guarded" need their password, as on an office's server.
    as_server_user sed -i '1i local all +guarded scram-sha-256' "$KORVEL_TEST_SERVER/data/pg_hba.conf"
    as_server_user sed -i '1i local all korvel_owner trust' "$KORVEL_TEST_SERVER/data/pg_hba.conf"
    as_superuser "$KORVEL_TEST_SERVER" postgres -c 'CREATE ROLE guarded' -c 'SELECT pg_reload_conf()'
}

# start_office_server FOLDER ADDRESS: a server set up as docs/office.md sets up an office's, on a loopback ADDRESS:
# TLS with a certificate for that address that an authority of its own signed, desks let in by their certificate
# alone, an owner that is no superuser, and the office "korvel" made by `scripts/db init` with the superuser's step
# after it. The desk's certificate, key and authority are FOLDER/desk/desk.crt, desk.key and office-ca.crt; the first
# password is $KORVEL_ADMIN_PASSWORD. Statements are logged, as a server that logs them would.
start_office_server() {
    local folder=$1 address=$2
    mkdir -p "$folder/tls" "$folder/desk"
    chmod 700 "$folder" "$folder/desk"
    (
        cd "$folder/tls" || exit
        openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Office CA" -keyout ca.key -out office-ca.crt
        openssl req -newkey rsa:2048 -nodes -subj "/CN=$address" -keyout server.key -out server.csr
        printf 'subjectAltName=IP:%s\n' "$address" >server.ext
        openssl x509 -req -in server.csr -CA office-ca.crt -CAkey ca.key -CAcreateserial -days 2 -extfile server.ext \
            -out server.crt
        # The desk's certificate names the program's role, as the server's rule asks.
        openssl req -newkey rsa:2048 -nodes -subj "/CN=korvel" -keyout ../desk/desk.key -out desk.csr
        openssl x509 -req -in desk.csr -CA office-ca.crt -CAkey ca.key -CAcreateserial -days 2 -out ../desk/desk.crt
        cp office-ca.crt ../desk/
        chmod 600 server.key ../desk/desk.key
    ) 2>/dev/null
    ((EUID != 0)) || chown postgres: "$folder" "$folder/tls" "$folder"/tls/*
    start_server "$folder" "listen_addresses='$address'" ssl=on "ssl_cert_file='$folder/tls/server.crt'" \
        "ssl_key_file='$folder/tls/server.key'" "ssl_ca_file='$folder/tls/office-ca.crt'" log_statement=all
    # Only the program's role comes in from the network; the owner and the superuser stay on the server.
    printf '%s\n' 'local all korvel_admin trust' 'local all korvel_owner trust' "hostssl korvel korvel 127.0.0.0/8 cert" |
        as_server_user tee "$folder/data/pg_hba.conf" >/dev/null
    as_server_user "$postgres_bin/pg_ctl" -D "$folder/data" reload --silent
    (use_server "$folder" && PGDATABASE=korvel scripts/db init 본사 >/dev/null)
    as_superuser "$folder" korvel --file db/superuser.sql
}

# Where this user's own server lives. The postgres user cannot enter root's home, so root's lies under /var/lib.
private_server_folder() {
    local folder=${KORVEL_HOME:-${XDG_STATE_HOME:-$HOME/.local/state}/korvel}/postgres
    ((EUID != 0)) || folder=/var/lib/korvel/$(echo "$folder" | cksum | cut -d' ' -f1)
    echo "$folder"
}
