/*
 * Fills the data of a delivery receipt for one object of one service order. A single select joins
 * the object to its order, customer, register row, delivery user and company, and the one method
 * copies the first row into the caller's structure. The connection is created for the call and
 * released when the method returns, so nothing but the connection definition is kept between
 * calls.
 */
#include "serviceorders/general/store/consulta_recibo_entrega_objeto_firedac.h"

#include "platform/db/query.h"

#include <memory>

namespace serviceorders {

namespace {

// The plain joins make the order, the customer and the object's register row mandatory: without
// one of them the select finds nothing. The user and the company are left-joined, so a delivery
// with no user still prints. The company condition sits in the join and not in the where clause,
// which keeps the row when company 1 is absent.
const QString kRecibo = QStringLiteral(
    "select O.DT_ENTREGA, O.DT_GARANTIA, O.DT_REVISAO, O.OBSERVACAO_ENTREGA, OC.DESCRICAO, "
    "OC.MODELO, OC.NU_SERIE, U.USU_NOME, OS.ID_CLIENTE, C.CLI_RAZAOSOCIAL, C.CLI_CNPJCPF, "
    "C.CLI_ENDERECO, C.CLI_ENDBAIRRO, C.CLI_ENDCIDADE, C.CLI_ENDCEP, E.EMP_RAZAOSOCIAL, "
    "E.EMP_ENDERECO, E.EMP_NUMERO, E.EMP_COMPLEMENTO "
    "from TB_OSGERAL_OBJETO O join TB_OSGERAL OS on OS.ID_OSGERAL = O.ID_OSGERAL "
    "join TBCLIENTE C on C.CLI_IDCLIENTE = OS.ID_CLIENTE "
    "join TB_CLIENTE_OBJETO OC on OC.ID_CLIENTE_OBJETO = O.ID_CLIENTE_OBJETO "
    "left join TBUSUARIO U on U.USU_IDUSUARIO = O.ID_USUARIO_ENTREGA "
    "left join TBEMPRESA E on E.EMP_IDEMPRESA = 1 "
    "where O.ID_OSGERAL = :ORDEMSERVICO and O.ID_CLIENTE_OBJETO = :OBJETO");

}  // namespace

TConsultaReciboEntregaObjetoFireDAC::TConsultaReciboEntregaObjetoFireDAC(const QString& Definicao)
    : FDefinicao(Definicao) {}

void TConsultaReciboEntregaObjetoFireDAC::Consultar(const TSelecaoReciboEntregaObjeto& Selecao,
                                                    TDadosReciboEntregaObjeto& Dados) {
    // Clearing first keeps the data of an earlier query from surviving when no row is found;
    // Encontrado is set only past the Eof test.
    Dados = TDadosReciboEntregaObjeto();
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC(FDefinicao);
    platform::db::Query q(*conexao);
    // The values follow the order in which the parameters appear in the select: order first, then
    // object.
    q.Open(kRecibo, {Selecao.OrdemServico, Selecao.Objeto});
    if (q.Eof())
        return;
    const auto t = [&q](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsString(); };
    // A null date becomes 0, the value that stands for no date.
    const auto d = [&q](const char* c) -> TDateTime {
        const auto& f = q.FieldByName(QString::fromLatin1(c));
        return f.IsNull() ? 0 : platform::base::DateTimeToTDateTime(f.Value().toDateTime());
    };
    Dados.Encontrado = true;
    Dados.Entrega = d("DT_ENTREGA");
    Dados.Garantia = d("DT_GARANTIA");
    Dados.Revisao = d("DT_REVISAO");
    Dados.Descricao = t("DESCRICAO");
    Dados.Modelo = t("MODELO");
    Dados.Serie = t("NU_SERIE");
    Dados.Observacao = t("OBSERVACAO_ENTREGA");
    Dados.Responsavel = t("USU_NOME");
    Dados.ClienteCodigo = q.FieldByName(QStringLiteral("ID_CLIENTE")).AsInteger();
    Dados.ClienteNome = t("CLI_RAZAOSOCIAL");
    Dados.ClienteDocumento = t("CLI_CNPJCPF");
    Dados.ClienteEndereco = t("CLI_ENDERECO");
    Dados.ClienteBairro = t("CLI_ENDBAIRRO");
    Dados.ClienteCidade = t("CLI_ENDCIDADE");
    Dados.ClienteCEP = t("CLI_ENDCEP");
    Dados.EmpresaNome = t("EMP_RAZAOSOCIAL");
    Dados.EmpresaEndereco = t("EMP_ENDERECO");
    Dados.EmpresaNumero = t("EMP_NUMERO");
    Dados.EmpresaComplemento = t("EMP_COMPLEMENTO");
    q.Close();
}

}  // namespace serviceorders
