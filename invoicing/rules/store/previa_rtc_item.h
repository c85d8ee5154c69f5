#pragma once

#include <QDate>
#include <QString>
#include <memory>
#include <optional>

#include "invoicing/rules/core/calculo_item_nfsaida.h"

namespace platform::db {
class Connection;
class MemoryTable;
class Query;
}  // namespace platform::db

// The IBS/CBS preview of an outgoing-note item: the snapshot stored with the line while it
// still matches the line and the emission day, else the database procedure
// SP_NFE_RTC_ITEM_PREVIA. Errors are platform::db::DbError in the system's words.
namespace invoicing {

// The fields of the item being edited that the preview reads.
struct TItemPreviaRTC {
    int NFSI_SERIE = -1;         // -1: the line has no stored note yet
    int NFSI_IDNFSAIDA = 0;      // 0: none
    int NFSI_IDNFSAIDAITEM = 0;  // 0: none
    int NFSI_IDPRODUTO = 0;
    QString CCLASSTRIB;
    Currency NFSI_QUANTIDADE, NFSI_VLRUNITARIO, NFSI_VLRTOTAL, NFSI_VLRDESCONTO;
    Currency NFSI_FRETE, NFSI_SEGURO, NFSI_DESPESAS, NFSI_II_VLIMPOSTO;
    Currency NFSI_PIS_VLRIMPOSTO, NFSI_COFINS_VLRIMPOSTO, NFSI_VLRICMS;
    Currency NFSI_V_ICMS_UF_DEST, NFSI_V_FCP_UF_DEST;
    // The fuel's ANP code; absent when the line has no such field, empty when it is null.
    std::optional<std::optional<qint64>> NFSI_COMB_CODANP;
};

// The previews of one connection: each statement is prepared once and reused for every line
// (the note totals run one per line), all in one read-only transaction of the object's own
// when the caller has none open.
class TPreviaRTCItem {
public:
    explicit TPreviaRTCItem(platform::db::Connection& conexao);
    ~TPreviaRTCItem();
    TPreviaRTCItem(const TPreviaRTCItem&) = delete;
    TPreviaRTCItem& operator=(const TPreviaRTCItem&) = delete;

    // No emission date: "Informe a data de emissão antes de calcular a RTC."; a line of a
    // stored note whose snapshot still matches: the stored values; otherwise the line needs a
    // classification ("O item do produto %d está sem classificação tributária (cClassTrib)."
    // with its guidance) and the procedure computes it.
    void Calcular(const TItemPreviaRTC& item, TValoresRTCItem& valores, const QDate& dataEmissao);
    // The stored snapshot, when the line's note, series and number are known, a snapshot was
    // stored (P_RED_IBSUF set) on the emission day and the fifteen values it was computed from
    // are still the line's.
    bool FotografiaVigente(const TItemPreviaRTC& item, TValoresRTCItem& valores,
                           const QDate& dataEmissao);
    // The procedure; "EX_RTC_SEM_REGRA" becomes "Não há regra vigente para o cClassTrib %s na
    // data de emissão %s." with its guidance; other errors pass unchanged.
    void Consultar(const TItemPreviaRTC& item, bool monofasico, TValoresRTCItem& valores,
                   const QDate& dataEmissao);

private:
    platform::db::Connection& conexao_;
    std::unique_ptr<platform::db::Query> fotografia_;
    std::unique_ptr<platform::db::Query> previa_;
    bool transacaoPropria_ = false;
};

// One preview on the caller's connection, and on a connection of its own on
// "DtmConn_Firebird".
void CalcularPreviaRTCItem(platform::db::Connection& conexao, const TItemPreviaRTC& item,
                           TValoresRTCItem& valores, const QDate& dataEmissao);
void CalcularPreviaRTCItem(const TItemPreviaRTC& item, TValoresRTCItem& valores,
                           const QDate& dataEmissao);

// The editor's item table: the fields of its current row the preview reads (a null series or
// number: none), and the seven values written back into VL_BC_IBSCBS, ALIQ_IBSUF, VL_IBSUF,
// ALIQ_IBSMUN, VL_IBSMUN, ALIQ_CBS and VL_CBS.
TItemPreviaRTC LerItemPreviaRTC(const platform::db::MemoryTable& item);
void GravarValoresRTCNoItem(platform::db::MemoryTable& item, const TValoresRTCItem& valores);
void CalcularPreviaRTCItem(platform::db::Connection& conexao, const platform::db::MemoryTable& item,
                           TValoresRTCItem& valores, const QDate& dataEmissao);

}  // namespace invoicing
