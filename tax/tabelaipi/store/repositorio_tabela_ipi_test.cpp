/*
 * Tests the IPI settings repository through the same save flow and rule functions that the form
 * uses, on a new database for each test. One test follows a record through insert, listing,
 * reading back and editing, to show that the padding of the CST stays hidden from callers. The
 * other checks that invalid records are refused with the right message and leave the table empty,
 * then reads the CST list.
 */
#include "tax/tabelaipi/store/repositorio_tabela_ipi.h"

#include "framework/cadastro/store/repositorio_identificacao_cadastro.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

namespace tax {
namespace {

using platform::base::Currency;
using platform::db::Connection;
using A = framework::TAcaoCadastroSimples;
using R = framework::TConfirmacaoCadastro;

class TabelaIPITest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order is fixed: the connection needs the database's parameters, and the repository
        // is built on the connection.
        banco = std::make_unique<testsupport::BancoTeste>();
        conexao = std::make_unique<Connection>(banco->Params());
        repo = std::make_shared<TRepositorioTabelaIPIRegistro>(*conexao);
    }
    // Runs one complete operation in a new flow with full permissions. The record is passed by
    // reference because an insert fills in its Codigo, which the first test then uses to find the
    // row.
    R Gravar(A acao, const TRegistroTabelaIPI& original, TRegistroTabelaIPI& dados, QString& msg) {
        framework::TFluxoComRegrasCadastro<TRegistroTabelaIPI> fluxo(
            repo, framework::TPermissoesCadastroSimples::Todas(), ValidarTabelaIPI,
            IdentificarTabelaIPI);
        EXPECT_TRUE(fluxo.Iniciar(acao, original));
        return fluxo.Salvar(dados, msg);
    }
    QVariant Scalar(const QString& sql, const QVariantList& v = {}) {
        // A separate connection, so the check reads what was committed and not what the
        // repository's own transaction sees.
        Connection c(banco->Params());
        return c.ExecScalar(sql, v);
    }
    // Members are destroyed in reverse order, so the repository goes first, then the connection,
    // then the database.
    std::unique_ptr<testsupport::BancoTeste> banco;
    std::unique_ptr<Connection> conexao;
    std::shared_ptr<TRepositorioTabelaIPIRegistro> repo;
};

TEST_F(TabelaIPITest, TheCSTIsStoredPaddedToTwoCharactersAndReadBackTrimmed) {
    // One character, none and two: the lengths that the validation lets through.
    for (const auto& [cst, gravado] :
         {std::pair{"5", "5 "}, std::pair{"", "  "}, std::pair{"50", "50"}}) {
        TRegistroTabelaIPI d = NovoRegistroTabelaIPI();
        d.Descricao = QStringLiteral("IPI ") + cst;
        d.Observacao = cst;
        d.BaseCalculo = Currency::FromInt(100);
        d.Valor = Currency::FromDoubleBankers(4.5);
        QString msg;
        ASSERT_EQ(Gravar(A::csIncluir, {}, d, msg), R::ccConfirmada) << msg.toStdString();
        EXPECT_EQ(Scalar("select CST from TB_CONFIG_IPI where ID = ?", {d.Codigo}).toString(),
                  gravado);
        EXPECT_FALSE(Scalar("select CST from TB_CONFIG_IPI where ID = ?", {d.Codigo}).isNull());
        platform::db::MemoryTable lista;
        repo->Carregar(lista);
        ASSERT_TRUE(lista.Locate({"CODIGO"}, {d.Codigo.toInt()}));
        // Takes the list row as the form would, then reads the record for editing. The values must
        // come back as entered, with the CST trimmed.
        const TRegistroTabelaIPI lido =
            repo->LerParaAlteracao(framework::TLinhaCadastro::DaLista(lista));
        EXPECT_EQ(lido.Observacao, cst);
        EXPECT_EQ(lido.BaseCalculo, Currency::FromInt(100));
        EXPECT_EQ(lido.Valor, Currency::FromDoubleBankers(4.5));
        EXPECT_EQ(lista.Value("VALOR_TEXTO").toString(), "4,50");
        // The padded row compares equal with what the list shows: it can be edited.
        TRegistroTabelaIPI mudado = lido;
        mudado.Descricao += " (revisto)";
        ASSERT_EQ(Gravar(A::csEditar, lido, mudado, msg), R::ccConfirmada) << msg.toStdString();
    }
}

TEST_F(TabelaIPITest, TheRulesRefuseALongCSTAndNegativeValues) {
    struct Caso {
        QString descricao, cst;
        double base, aliquota;
        QString esperado;
    };
    // Each case breaks a single rule, so the message shows which one refused it. The 51 letters
    // are one more than the limit, and -0.01 is just below zero.
    const QVector<Caso> casos{
        {"", "50", 0, 0, QString::fromUtf8("Preencha os campos obrigatórios:\r\n• Descrição")},
        {QString(51, 'I'), "50", 0, 0,
         QString::fromUtf8("A descrição deve ter até 50 caracteres.")},
        {"Longo", "500", 0, 0, mensagens_tabelas::kCSTLongo},
        {"Base", "50", -1, 0, mensagens_tabelas::kNegativos},
        {"Taxa", "50", 0, -0.01, mensagens_tabelas::kNegativos},
    };
    for (const Caso& c : casos) {
        TRegistroTabelaIPI d;
        d.Descricao = c.descricao;
        d.Observacao = c.cst;
        d.BaseCalculo = Currency::FromDoubleBankers(c.base);
        d.Valor = Currency::FromDoubleBankers(c.aliquota);
        QString msg;
        EXPECT_EQ(Gravar(A::csIncluir, {}, d, msg), R::ccRejeitada);
        EXPECT_EQ(msg, c.esperado);
    }
    // The refusals must come before any write, so no row may be left.
    EXPECT_EQ(Scalar("select count(*) from TB_CONFIG_IPI").toInt(), 0);

    platform::db::MemoryTable tipos;
    framework::CarregarIdentificacoesCadastro(
        *conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoTiposIPI()), tipos);
    EXPECT_EQ(tipos.RecordCount(), 14);
    // The code is looked up as text here, while the settings list above is searched by number.
    EXPECT_TRUE(tipos.Locate({"CODIGO"}, {"99"}));
}

}  // namespace
}  // namespace tax
