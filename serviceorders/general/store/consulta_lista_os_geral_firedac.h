#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/date_time.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"

namespace serviceorders {

// Which date a list period filters.
enum class TCampoDataOSGeral { Entrada, Cadastro, Fechamento };

// The list filter of general orders: a code of 0 is not used; the period covers whole days.
struct TFiltroOSGeral {
    int Ordem = 0;
    int Cliente = 0;
    int Atendente = 0;
    int Tecnico = 0;
    bool UsarPeriodo = false;
    TCampoDataOSGeral CampoData = TCampoDataOSGeral::Entrada;
    platform::base::TDateTime Inicio = 0;
    platform::base::TDateTime Fim = 0;
};

// Opens on the query (bound to an open connection by the caller) the orders of the filter with
// a registered customer, in number order: ID_OSGERAL, DT_CADASTRO, DT_ENTRADA, DT_FECHAMENTO,
// SITUACAO, APRAZO, ID_TECNICO, SITUACAO_DESCR, OBSERVACAO, ID_CLIENTE, CLI_RAZAOSOCIAL,
// CLI_CNPJCPF, TECNICO, ATENDENTE, VL_TTOS. Every value is a parameter; the period runs from
// the first day at 00:00 to before the day after the last.
void ConsultarListaOSGeral(platform::db::Query& Consulta, const TFiltroOSGeral& Filtro);
// Appends "and Coluna = :Parametro" with its value when the code is above 0.
void FiltrarCodigoOSGeral(platform::db::Query& Consulta, QString& SQL, const QString& Coluna,
                          const QString& Parametro, int Codigo, QVariantList& Valores);

// Every user by name, and the technicians (type "T") by name: USU_IDUSUARIO, USU_NOME.
void ListarUsuariosOSGeral(const QString& Definicao, platform::db::MemoryTable& Usuarios,
                           platform::db::MemoryTable& Tecnicos);

// The order's objects (ID_OSGERAL, ID_CLIENTE_OBJETO, DESCRICAO, PROBLEMA, OBSERVACAO,
// DT_ENTREGA, DT_GARANTIA, OBSERVACAO_ENTREGA) and the customer's phones (CLIF_FONE, CLIF_RAMAL,
// CLIF_TIPO as the type's description, CLIF_CONTATO; the number masked as the prints mask it);
// with no order (0) both tables stay closed.
void ConsultarDetalhesOSGeral(const QString& Definicao, int Ordem, int Cliente,
                              platform::db::MemoryTable& Telefones,
                              platform::db::MemoryTable& Objetos);

}  // namespace serviceorders
