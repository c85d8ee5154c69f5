#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"
#include "platform/db/memory_table.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The lookup lists of the CT-e editor, each read by one query on a fresh connection of the
// program's definition and copied whole into the editor's memory table; the tax-reform
// preview; and the columns the database declares not null.
namespace transport {

// States (UF_IDUF, UF_DESCRICAO) by description.
void CarregarEstadosCTe(platform::db::MemoryTable& Destino,
                        const QString& Definicao = framework::kDefinicaoConexao);
// Cities of a state (CID_CODIBGE, CID_DESCRICAO, CID_UF, CID_PAIS) by name.
void CarregarCidadesCTe(const QString& UF, platform::db::MemoryTable& Destino,
                        const QString& Definicao = framework::kDefinicaoConexao);
// Active customers (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_ENDERECO, CLI_ENDNUMERO,
// CLI_ENDBAIRRO) by company name.
void CarregarClientesCTe(platform::db::MemoryTable& Destino,
                         const QString& Definicao = framework::kDefinicaoConexao);
// Vehicles (TCAR_PLACA, TCAR_IDTRANSPORTADORA, TCAR_DESCRICAO, TCAR_UF, TCAR_RNTC,
// TCAR_RENAVAN) by plate.
void CarregarVeiculosCTe(platform::db::MemoryTable& Destino,
                         const QString& Definicao = framework::kDefinicaoConexao);
// CFOPs (CFOP_IDCFOP, CFOP_DESCRESUMIDA, CFOP_TIPO, CFOP_OPERACAO) of a type ("S", "E"; empty:
// every CFOP) by code.
void CarregarCFOPsCTe(const QString& Tipo, platform::db::MemoryTable& Destino,
                      const QString& Definicao = framework::kDefinicaoConexao);

// The issuer: the company row.
struct TEmitenteCTe {
    QString RazaoSocial, NomeFantasia, CNPJ, InscricaoEstadual;
};
TEmitenteCTe CarregarEmitenteCTe(const QString& Definicao = framework::kDefinicaoConexao);

// Tax-reform classifications (CCLASSTRIB, DESCRICAO) by code: every classification with a
// rule, or, for a model (0, 1) and a day, those whose rule of the same CST is in force that
// day without a pending CBS and that the model may use.
void CarregarClassificacoesCTe(platform::db::MemoryTable& Destino,
                               const QString& Definicao = framework::kDefinicaoConexao);
void CarregarClassificacoesCTe(platform::db::MemoryTable& Destino, int Modelo, const QDate& Dia,
                               const QString& Definicao = framework::kDefinicaoConexao);

// The own PIS and COFINS stored for a CT-e; nothing without a row.
std::optional<std::pair<platform::base::Currency, platform::base::Currency>> LerDebitosGravadosCTe(
    int Numero, int Serie, const QString& Definicao = framework::kDefinicaoConexao);

// What SP_CTE_RTC_PREVIA computes for the seven inputs.
struct TEntradaPreviaRTCCTe {
    QString Classe;
    int Modelo = 0;
    QDateTime Emissao;
    platform::base::Currency Prestacao, ICMS, Pis, Cofins;
};
struct TPreviaRTCCTe {
    platform::base::Currency Base, IBSUF, IBSMunicipio, CBS;
};
TPreviaRTCCTe CalcularPreviaRTCCTe(const TEntradaPreviaRTCCTe& Entrada,
                                   const QString& Definicao = framework::kDefinicaoConexao);
// "RTC: %s\r\nBase: %.2f\r\nIBS UF: %.2f\r\nIBS município: %.2f\r\nCBS: %.2f".
QString TextoPreviaRTCCTe(const QString& Classe, const TPreviaRTCCTe& Previa);

// The columns of a table as the database declares them, in their order: type, text length and
// whether they are declared not null (required).
QVector<platform::db::MemoryField> DescreverColunasCTe(
    const QString& Tabela, const QString& Definicao = framework::kDefinicaoConexao);

}  // namespace transport
