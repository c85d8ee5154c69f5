#pragma once

#include "transport/cte/tables/core/registros_cte.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"

#include <QString>
#include <memory>

// The reads of the CT-e tables behind the fill of the emission, the event history and the
// lookups of places.
namespace transport {

// The events of a CT-e, newest first, every column but XML (an action reads its event's XML
// when it runs); the table is closed and receives the structure and rows.
void CarregarEventosCTe(platform::db::MemoryTable& Tabela, int Numero, int Serie);
// The stored XML of one event (empty when there is none).
QString LerXMLEventoCTe(int Numero, int Serie, qint64 IdEvento);
// The accepted correction letter ("CCE") of the highest ID_EVENTO; zero and empty without one.
TDadosCartaCorrecaoCTe ObterUltimaCartaCorrecao(int Numero, int Serie);
// The IBS/CBS figures of the CT-e; nulls read as 0.
TTributacaoEmissaoCTe LerTributacaoCTe(int Numero, int Serie);

// The row groups the fill reads, by kind: 0 TB_CTE, 1 passages, 2 components, 3 NF-e keys,
// 4 paper notes, 5 cargo quantities, 6 insurers, 7 taxpayer observations, 8 fiscal
// observations (every column, the database's order), 9 drivers with their vehicles.
enum class TGrupoEmissaoCTe {
    gmCabecalho = 0,
    gmPassagens = 1,
    gmComponentes = 2,
    gmNFe = 3,
    gmNotas = 4,
    gmQuantidades = 5,
    gmSeguros = 6,
    gmObservacoesContribuinte = 7,
    gmObservacoesFisco = 8,
    gmMotoristas = 9
};
// The group's rows of the CT-e, fully read (the query freed).
std::unique_ptr<platform::db::MemoryTable> AbrirGrupoEmissaoCTe(platform::db::Connection& Conexao,
                                                                TGrupoEmissaoCTe Tipo, int Numero,
                                                                int Serie);
// The company row (EMP_IDEMPRESA 1), opened on the connection.
std::unique_ptr<platform::db::Query> AbrirEmpresaEmissao(platform::db::Connection& Conexao);
// The query re-opened on the customer registration.
void AbrirClienteEmissao(platform::db::Query& Consulta, int Codigo);
// TB_NFELETRONICA_CFG opened on a connection of its own.
framework::TConsultaComConexao AbrirConfiguracaoFiscal();
bool ExisteConfiguracaoFiscal();
// EMP_CNPJCPF of the company row (empty without one).
QString ObterCNPJEmitente();

// IBGE code of the state, 0 when there is none.
int CodigoIBGEUF(const QString& UF);
// IBGE code of the city of that name in the state, 0 when there is none.
int CodigoIBGECidade(const QString& Cidade, const QString& UF);
struct TCidadeIBGE {
    QString Nome;
    QString UF;
};
// Name and state of an IBGE city code, empty when there is none.
TCidadeIBGE NomeCidadeIBGE(int Codigo);

}  // namespace transport
