#pragma once
// The conference of an authorised NFS-e against the IBS/CBS data, ISSQN base and event city
// recorded in its RPS. Never raises: its own failures come back as the text.

#include <QString>
#include <cstdint>

namespace platform::db {
class Connection;
}

namespace nfse {

// "Dados RTC nao encontrados no cabecalho da NFS-e autorizada." when the RPS has no IBS/CBS
// data; else the divergences of CompararRTCXML (empty when none).
QString ConferirRTCAutorizada(platform::db::Connection& AConexao, const QString& AXML,
                              std::int32_t ARPS);

}  // namespace nfse
