/*
 * Looks up data from earlier manifests to prefill a new one: a vehicle's state and tare by plate,
 * and a driver's name by CPF. Both lookups go through PrimeiraLinha, which opens a connection for
 * one statement, hands the first row to a callback and closes the query. Manifests count only in
 * situations 'E' and 'F', the latest emission first.
 */
#include "transport/mdfe/manifesto/store/consultas_mdfe.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <memory>
#include <optional>

namespace transport {

namespace {

// One row of the statement on a connection of its own; false without a row.
template <class F>
bool PrimeiraLinha(const QString& Definicao, const QString& Sql, const QVariantList& Valores,
                   F&& Ler) {
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC(Definicao);
    platform::db::Query consulta(*conexao);
    consulta.Open(Sql, Valores);
    const bool achou = !consulta.Eof();
    // The callback runs while the query is open, so it must copy the values it needs.
    if (achou)
        Ler(consulta);
    consulta.Close();
    return achou;
}

// The first row's column, trimmed; none without a row.
std::optional<QString> PrimeiroTexto(const QString& Definicao, const QString& Sql,
                                     const QVariant& Valor, const char* Coluna) {
    // Stays unset without a row, which lets callers tell "no row" from an empty column.
    std::optional<QString> texto;
    PrimeiraLinha(Definicao, Sql, {Valor}, [&](platform::db::Query& q) {
        texto = q.FieldByName(QLatin1String(Coluna)).AsString().trimmed();
    });
    return texto;
}

}  // namespace

// Placa must arrive as NormalizarPlacaMDFe returns it, since the SQL normalises only the column:
// "abc-1234" would match nothing.
bool DadosVeiculoMDFe(const QString& Placa, QString& UF, platform::base::Currency& Tara,
                      const QString& Definicao) {
    // Both outputs are cleared first, so a plate without a match leaves no values from an earlier
    // vehicle.
    UF.clear();
    Tara = platform::base::Currency();
    // The plate's expression is the one of the index IDX_TBMDFE_PLACA_NORMAL.
    PrimeiraLinha(Definicao,
                  "select first 1 VEICULO_UF, VEICULO_TARA from TBMDFE where "
                  "upper(replace(trim(VEICULO_PLACA), '-', '')) = :PLACA and ID_SITUACAO in "
                  "('E', 'F') and VEICULO_TARA > 0 and char_length(trim(VEICULO_UF)) = 2 order "
                  "by DATAHORA_EMISSAO desc, ID_SERIE desc, ID_MDFE desc",
                  {Placa}, [&](platform::db::Query& q) {
                      UF = q.FieldByName(QStringLiteral("VEICULO_UF")).AsString().trimmed();
                      Tara = q.FieldByName(QStringLiteral("VEICULO_TARA")).AsCurrency();
                  });
    // The vehicle register's state wins over the manifest's, while the tare still comes from the
    // manifest. A plate found only in the register therefore answers true with a tare of zero.
    if (const std::optional<QString> uf =
            PrimeiroTexto(Definicao,
                          "select first 1 TCAR_UF from TBTRANSPCARRO where "
                          "upper(replace(trim(TCAR_PLACA), '-', '')) = :PLACA and "
                          "char_length(trim(TCAR_UF)) = 2",
                          Placa, "TCAR_UF"))
        UF = *uf;
    return !UF.isEmpty();
}

QString NomeCondutorMDFe(const QString& CPF, const QString& Definicao) {
    // Blank names are filtered in the SQL, so a newer manifest without a name does not hide an
    // older one that has it.
    return PrimeiroTexto(Definicao,
                         "select first 1 C.NOME from TBMDFE_CONDUTORES C join TBMDFE M on "
                         "M.ID_MDFE = C.ID_MDFE and M.ID_SERIE = C.ID_SERIE where C.ID_CPF = :CPF "
                         "and M.ID_SITUACAO in ('E', 'F') and trim(C.NOME) <> '' order by "
                         "M.DATAHORA_EMISSAO desc, M.ID_SERIE desc, M.ID_MDFE desc",
                         CPF, "NOME")
        .value_or(QString());
}

}  // namespace transport
