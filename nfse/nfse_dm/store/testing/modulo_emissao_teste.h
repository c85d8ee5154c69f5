/*
 * Gives each test a configured emission module, a local fake of the national service and a
 * database. SetUp first joins the module to the fake, then opens a connection and inserts the
 * product. Tests then call RPS() to store a document and read its row back through Reservado and
 * Coluna. The static helpers take connection parameters, so they also work on a database other
 * than the fixture's.
 */
#pragma once
// The emission data module configured against the fake of the national service, on a database
// of its own: the fixture of the module's tests and of the NFS-e list's (test support).

#include "bo_caminhos.h"
#include "nfse/nfse_dm/store/testing/bancada_emissao_teste.h"

namespace nfse::teste {

namespace lib = library;
using platform::base::Currency;

class ModuloEmissaoTeste : public ::testing::Test {
protected:
    void SetUp() override {
        // absolutePath() drops the last component, so the parent folder is what gets linked as
        // SCHEMAS: /a/b/c passes /a/b.
        srv_ = ConfigurarModuloNaBancada(
            dm_, QFileInfo(bo_caminhos::NFSE_SCHEMAS_PROGRAMA()).absolutePath(), programa_,
            confianca_);
        // The bench setup reports problems with EXPECT, which records a failure but does not stop,
        // so it is checked here before the database is touched.
        if (HasFailure())
            return;
        conexao_ = std::make_unique<platform::db::Connection>(banco_.Params());
        CadastrarProduto(banco_.Params());
    }

    // The product of the RPS that RPS() stores, on the database of these parameters.
    static void CadastrarProduto(const platform::db::ConnectionParams& params) {
        platform::db::Connection(params).ExecSQL(
            QStringLiteral("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) "
                           "values (901, 'CONSULTORIA EM SISTEMAS')"));
    }

    // A stored RPS of 1 000.00 at 5% to a taker of Curitiba, ready to send.
    int RPS() { return RPS(banco_.Params()); }
    // The same on the database of these parameters.
    static int RPS(const platform::db::ConnectionParams& params) {
        platform::db::Connection b(params);
        TEntradaCalculoNFSe e;
        e.ValorServicos = M("1000");
        e.AliquotaISS = M("5");
        const TResultadoCalculoNFSe t = CalcularValoresNFSe(e);
        // The key is drawn first because the three statements below and the caller all need it.
        const int rps =
            b.ExecScalar(QStringLiteral("select next value for GEN_TB_RPS_ID from RDB$DATABASE"))
                .toInt();
        b.ExecSQL(QStringLiteral("insert into TB_RPS (ID_RPS, DTHR_CADASTRO, NFSE_IND_DEST) "
                                 "values (:ID, CURRENT_TIMESTAMP, '0')"),
                  {rps});
        // One minute back keeps the emission time behind the clock. The competence date is taken
        // from this shifted value: at 00:00:30 both fall on the previous day, 23:59:30 and 00:00.
        const QDateTime agora = QDateTime::currentDateTime().addSecs(-60);
        b.ExecSQL(QStringLiteral(
                      "update TB_RPS set DTHR_EMISSAO = :E, DTHR_COMPETENCIA = :C, "
                      "NFSE_COD_TRIB_NACIONAL = '010101', NFSE_COD_NBS = '115011000', "
                      "VLR_ALIQUOTA = 5, RETISSQN_ORIGEM = 0, VLR_BSCALCULO = :B, VLR_ISS = :I, "
                      "VLR_LIQUIDO = :L, NFSE_IND_DEST = '0', "
                      "NFSE_TOMADOR_CNPJCPF = '12.345.678/0001-95', "
                      "NFSE_TOMADOR_NOME = 'TOMADOR DE SERVICOS LTDA', "
                      "NFSE_TOMADOR_ENDERECO = 'RUA XV', NFSE_TOMADOR_NUMERO = '50', "
                      "NFSE_TOMADOR_BAIRRO = 'CENTRO', NFSE_TOMADOR_CEP = '80020310', "
                      "NFSE_TOMADOR_CIDADE = 'CURITIBA', NFSE_TOMADOR_UF = 'PR', "
                      "NFSE_TOMADOR_COD_MUNICIPIO = 4106902, NFSE_CST_IBSCBS = '000', "
                      "NFSE_CCLASSTRIB = '000001', NFSE_CINDOP = '100301', NFSE_IND_FINAL = '0' "
                      "where ID_RPS = :ID"),
                  {agora, QDateTime(agora.date(), QTime()), QVariant::fromValue(t.BaseCalculoISS),
                   QVariant::fromValue(t.ValorISS), QVariant::fromValue(t.ValorLiquido), rps});
        // Product 901 comes from CadastrarProduto; on another database, call that first.
        b.ExecSQL(QStringLiteral("insert into TB_RPS_ITENS (ID_RPS, ID_RPS_ITENS, ID_PRODUTO, "
                                 "VALOR_SERVICO) values (:R, 1, 901, 1000)"),
                  {rps});
        return rps;
    }
    bool Reservado(int rps) {
        return !banco_.Scalar("select NFSE_ENVIO_PENDENTE from TB_RPS where ID_RPS = :R", {rps})
                    .isNull();
    }
    // A column name cannot be a bound parameter, so it is pasted into the SQL text; only the key
    // is bound.
    QVariant Coluna(const char* coluna, int rps) {
        return banco_.Scalar(
            QStringLiteral("select %1 from TB_RPS where ID_RPS = :R").arg(QLatin1String(coluna)),
            {rps});
    }
    static lib::testing::RespostaNacional Erro(const char* codigo, int status = 400) {
        lib::testing::RespostaNacional r;
        r.status = status;
        // Starting from a QByteArray makes + join text instead of adding raw pointers. The code
        // goes in unescaped, so it must not contain quotes.
        r.corpo = QByteArray(R"({"erros":[{"codigo":")") + codigo +
                  R"(","descricao":"Recusada","complemento":""}]})";
        return r;
    }

    // Members are destroyed in reverse order: the module goes first, while the connection,
    // database, fake service and folders still exist.
    QTemporaryDir programa_, confianca_;
    std::unique_ptr<lib::testing::ServicoNacionalFake> srv_;
    teste::BancoRPS banco_;
    std::unique_ptr<platform::db::Connection> conexao_;
    TdmNFSeEmissaoFx dm_;
};

}  // namespace nfse::teste
