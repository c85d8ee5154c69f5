// The card, terminal and card financial-company registries: their rules as tables of cases,
// and on a real database a card without terminal or company stored with nulls, a change made
// elsewhere refused, the first company taking code 1, a terminal or company a card names not
// deleted, and the company's location preset.
#include "finance/cards/store/repositorios_cartao.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "registrations/registries/testing/sessao_registro_teste.h"

#include <gtest/gtest.h>

namespace finance {
namespace {

using A = framework::TAcaoCadastroSimples;
using R = framework::TConfirmacaoCadastro;
using platform::base::Currency;
using SessaoCartao =
    registrations::teste::SessaoRegistro<TRegistroCartao, TRepositorioCartaoRegistro>;
using SessaoTerminal =
    registrations::teste::SessaoRegistro<TDadosCartaoTerminal, TRepositorioCartaoTerminalTipado>;
using SessaoFinanceira = registrations::teste::SessaoRegistro<TRegistroCartaoFinanceira,
                                                              TRepositorioCartaoFinanceiraRegistro>;

// The heading of the required-fields message. Each missing field follows on a line of its own with
// a bullet, so the cases append those lines in the expected order.
const QString kObrig = QString::fromUtf8("Preencha os campos obrigatórios:");

// A company that passes the rules, so a case has to change only what it is about. No city is set,
// which the database test relies on.
TRegistroCartaoFinanceira FinanceiraCompleta() {
    TRegistroCartaoFinanceira r = CriarFinanceira();
    r.Descricao = QStringLiteral("REDE ADQUIRENTE SA");
    r.FinanceiraCartao.CNPJ = QStringLiteral("01425787000104");
    r.FinanceiraCartao.InscricaoEstadual = QStringLiteral("ISENTO");
    r.FinanceiraCartao.Endereco = QStringLiteral("AV PAULISTA");
    r.FinanceiraCartao.Numero = QStringLiteral("1000");
    r.FinanceiraCartao.Bairro = QStringLiteral("BELA VISTA");
    r.SiglaUF = QStringLiteral("SP");
    return r;
}

// The rules run without a database. A validator returns the message for the user, and an empty
// string means the record is accepted.
TEST(CadastrosCartaoRegrasTest, CardTerminalAndCompanyRules) {
    TRegistroCartao novo = CriarCartao();
    EXPECT_EQ(novo.Cartao.Tipo, "D") << "a new card is a debit card";
    EXPECT_EQ(ExibirTipoCartao("D"), QString::fromUtf8("Débito"));
    EXPECT_EQ(ExibirTipoCartao("C"), QString::fromUtf8("Crédito"));
    // A letter without a caption is shown as it is.
    EXPECT_EQ(ExibirTipoCartao("X"), "X");
    struct CasoCartao {
        const char* nome;
        QString descricao, tipo, mensagem;
    };
    // A description of one blank counts as missing, and 51 letters is one past the limit of 50.
    const CasoCartao cartoes[] = {
        {"valid", "VISA", "C", {}},
        {"no description", " ", "D", kObrig + QString::fromUtf8("\r\n• Descrição")},
        {"no type", "VISA", "", kObrig + QString::fromUtf8("\r\n• ") + kMsgTipoCartao},
        {"description of 51", QString(51, 'V'), "D",
         QString::fromUtf8("A descrição deve ter até 50 caracteres.")},
    };
    // Each case starts from a new card, so nothing carries over from the one before.
    for (const CasoCartao& c : cartoes) {
        TRegistroCartao r = CriarCartao();
        r.Descricao = c.descricao;
        r.Cartao.Tipo = c.tipo;
        EXPECT_EQ(ValidarCartao(A::csIncluir, {}, r), c.mensagem) << c.nome;
    }
    // The fields are code, description and value; 21 letters is one past the limit of 20.
    TDadosCartaoTerminal t{{}, QString(21, 'T'), {}};
    EXPECT_EQ(ValidarTerminal(A::csIncluir, {}, t),
              QString::fromUtf8("A descrição deve ter até 20 caracteres."));

    struct CasoFinanceira {
        const char* nome;
        std::function<void(TRegistroCartaoFinanceira&)> mudar;
        QString mensagem;
    };
    // The length cases go just past what is accepted: 101 for a name of 100, or 15 digits for a
    // CNPJ, which has 14. An empty message means the change still leaves a valid company.
    const CasoFinanceira financeiras[] = {
        {"valid", [](TRegistroCartaoFinanceira&) {}, {}},
        {"no UF, no city", [](TRegistroCartaoFinanceira& r) { r.SiglaUF.clear(); }, {}},
        {"required in order",
         [](TRegistroCartaoFinanceira& r) {
             // Two fields are broken at once, one empty and one blank, to pin both the order of
             // the bullets and that a blank counts as missing.
             r.FinanceiraCartao.CNPJ.clear();
             r.FinanceiraCartao.Numero = QStringLiteral(" ");
         },
         kObrig + QString::fromUtf8("\r\n• CNPJ\r\n• Número")},
        {"name of 101", [](TRegistroCartaoFinanceira& r) { r.Descricao = QString(101, 'N'); },
         QString::fromUtf8("A descrição deve ter até 100 caracteres.")},
        {"CNPJ of 15",
         [](TRegistroCartaoFinanceira& r) { r.FinanceiraCartao.CNPJ = QString(15, '1'); },
         kMsgLimitesCnpjIe},
        {"state registration of 16",
         [](TRegistroCartaoFinanceira& r) {
             r.FinanceiraCartao.InscricaoEstadual = QString(16, '1');
         },
         kMsgLimitesCnpjIe},
        {"number of 11",
         [](TRegistroCartaoFinanceira& r) { r.FinanceiraCartao.Numero = QString(11, '1'); },
         kMsgLimitesEnderecoFinanceira},
        {"complement of 61",
         [](TRegistroCartaoFinanceira& r) { r.FinanceiraCartao.Complemento = QString(61, 'C'); },
         kMsgLimitesEnderecoFinanceira},
        {"UF of three letters",
         [](TRegistroCartaoFinanceira& r) { r.SiglaUF = QStringLiteral("SPX"); }, kMsgUFInvalida},
    };
    for (const CasoFinanceira& c : financeiras) {
        // Rebuilt for each case because mudar changes the record in place.
        TRegistroCartaoFinanceira r = FinanceiraCompleta();
        c.mudar(r);
        EXPECT_EQ(ValidarFinanceira(A::csIncluir, {}, r), c.mensagem) << c.nome;
    }
    // The empty record would fail the required fields on an insert, so an empty message here can
    // only come from the action.
    TRegistroCartaoFinanceira vazia;
    EXPECT_EQ(ValidarFinanceira(A::csExcluir, {}, vazia), QString()) << "a deletion runs no rule";
}

// Googletest builds a new fixture for each test, so the tests below don't share a banco object.
class RepositoriosCartaoTest : public ::testing::Test {
protected:
    teste::BancoFinanceiro banco;
};

// One scenario whose order matters: the company and terminals come first because the card names
// them by code, and the deletions come last because they depend on the card saved in between.
TEST_F(RepositoriosCartaoTest, CardsWithTheirTerminalAndCompanyAndDeletionsInUse) {
    SessaoFinanceira f(banco.Params(), ValidarFinanceira, FinanceiraIdentificada);
    ASSERT_EQ(f.Salvar(A::csIncluir, {}, FinanceiraCompleta()), R::ccConfirmada)
        << f.mensagem.toStdString();
    EXPECT_EQ(f.ultimo.Codigo, "1") << "the first company";
    TRegistroCartaoFinanceira lida = f.LerDaLista(1);
    EXPECT_EQ(lida, f.ultimo) << "read back whole";
    // The company was saved with no city, and its code 0 has to arrive as null.
    EXPECT_TRUE(banco.Scalar("select COD_MUN from TBCARTAOFINANCEIRA where ID = 1").isNull());

    SessaoTerminal t(banco.Params(), ValidarTerminal, TerminalIdentificado);
    ASSERT_EQ(t.Salvar(A::csIncluir, {}, {{}, "POS 1", *Currency::Parse("89.90")}), R::ccConfirmada)
        << t.mensagem.toStdString();
    // Two terminals are needed: the card will name POS 2, and POS 1 stays free to be deleted at
    // the end.
    ASSERT_EQ(t.Salvar(A::csIncluir, {}, {{}, "POS 2", {}}), R::ccConfirmada);
    // The last one saved is POS 2, so POS 1 has this code minus one.
    const QString terminal = t.ultimo.Codigo;

    SessaoCartao c(banco.Params(), ValidarCartao, CartaoIdentificado);
    TRegistroCartao visa = CriarCartao();
    visa.Descricao = QStringLiteral("VISA CREDITO");
    visa.Cartao.Tipo = QStringLiteral("C");
    visa.Cartao.Terminal = terminal.toInt();
    visa.Cartao.Financeira = 1;
    visa.Valor = *Currency::Parse("2.35");
    // Four decimal places, so rounding to two anywhere between the record and the column would
    // show up below.
    visa.Cartao.Mensalidade = *Currency::Parse("0.0125");
    visa.Cartao.OutrasTaxas = *Currency::Parse("1.5");
    ASSERT_EQ(c.Salvar(A::csIncluir, {}, visa), R::ccConfirmada) << c.mensagem.toStdString();
    // Neither terminal nor company is set on this card; it covers the null side of the optional
    // codes.
    TRegistroCartao elo = CriarCartao();
    elo.Descricao = QStringLiteral("ELO");
    ASSERT_EQ(c.Salvar(A::csIncluir, {}, elo), R::ccConfirmada) << c.mensagem.toStdString();
    const QString codigoElo = c.ultimo.Codigo;
    // coalesce is null only when both columns are null, so one query checks the two.
    EXPECT_TRUE(banco
                    .Scalar("select coalesce(CRT_IDCARTAOTERMINAL, CRT_IDFINANCEIRA) from "
                            "TBCARTAO where CRT_IDCARTAO = ?",
                            {codigoElo.toInt()})
                    .isNull())
        << "no terminal and no company stored as nulls";
    TRegistroCartao lidoElo = c.LerDaLista(codigoElo.toInt());
    // The card is in the list although its terminal subselect found nothing.
    EXPECT_TRUE(c.lista.Value("TERMINAL_NOME").isNull());
    EXPECT_EQ(lidoElo.Cartao.Terminal, 0);

    // Reloads the list and moves to the first card; the Value calls and the read for editing below
    // all use that current row.
    c.repo->Carregar(c.lista);
    ASSERT_TRUE(c.lista.Locate({"DESCRICAO"}, {"VISA CREDITO"}));
    EXPECT_EQ(c.lista.Value("TERMINAL_NOME").toString(), "POS 2");
    EXPECT_EQ(c.lista.Value("FINANCEIRA_NOME").toString(), "REDE ADQUIRENTE SA");
    TRegistroCartao lidoVisa =
        c.repo->LerParaAlteracao(framework::TLinhaCadastro::DaLista(c.lista));
    EXPECT_EQ(lidoVisa.Cartao, visa.Cartao) << "the rates kept to four decimals";
    EXPECT_EQ(lidoVisa.Valor, visa.Valor);

    // A rate changed by another user between opening and saving.
    banco.Exec("update TBCARTAO set CRT_VLRTXOUTRAS = 9 where CRT_IDCARTAO = ?",
               {lidoVisa.Codigo.toInt()});
    // The edit changes only the description, while the stored CRT_VLRTXOUTRAS went from 1.5 to 9.
    // The refusal therefore shows that the extra columns are compared too, even those this user
    // didn't touch.
    TRegistroCartao alterado = lidoVisa;
    alterado.Descricao = QStringLiteral("VISA");
    EXPECT_EQ(c.Salvar(A::csEditar, lidoVisa, alterado), R::ccRejeitada);
    EXPECT_EQ(c.mensagem, QString::fromUtf8("O registro mudou em outra sessão. Atualize a lista e "
                                            "reabra o cadastro."));

    // The terminal and the company a card names stay.
    TDadosCartaoTerminal usado = t.LerDaLista(terminal.toInt());
    // The edit above was refused, but the stored card still names POS 2 and company 1, so both
    // deletions must fail.
    EXPECT_EQ(t.Salvar(A::csExcluir, usado, usado), R::ccRejeitada);
    EXPECT_EQ(t.mensagem, kMsgTerminalEmUso);
    TRegistroCartaoFinanceira usada = f.LerDaLista(1);
    EXPECT_EQ(f.Salvar(A::csExcluir, usada, usada), R::ccRejeitada);
    EXPECT_EQ(f.mensagem, kMsgFinanceiraEmUso);
    EXPECT_EQ(banco.Scalar("select count(*) from TBCARTAOFINANCEIRA").toInt(), 1);
    // Free: gone.
    TDadosCartaoTerminal livre = t.LerDaLista(terminal.toInt() - 1);
    EXPECT_EQ(t.Salvar(A::csExcluir, livre, livre), R::ccConfirmada) << t.mensagem.toStdString();
    // Only POS 2 is left.
    EXPECT_EQ(banco.Scalar("select count(*) from TBCARTAOTERMINAL").toInt(), 1);
}

// Goes through no matching city, exactly one and then two, by adding rows between the calls.
TEST_F(RepositoriosCartaoTest, TheCompanysLocationWithItsOneMatchingCity) {
    platform::db::Connection conexao(banco.Params());
    // Works whether or not the test database already has a company 1.
    banco.Exec(
        "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_UF, EMP_CIDADE) values (1, "
        "'SC', 'VILA DO TESTE') matching (EMP_IDEMPRESA)");
    TLocalizacaoEmpresa l = LocalizacaoEmpresa(conexao);
    EXPECT_EQ(l.UF, "SC");
    EXPECT_EQ(l.CodigoMunicipio, 0) << "no city of that name";
    banco.Exec(
        "insert into TBCIDADE (CID_CODIBGE, CID_DESCRICAO, CID_UF) values (4299901, "
        "'VILA DO TESTE', 'SC')");
    // The same name in another UF must not count, as the join compares the UF as well.
    banco.Exec(
        "insert into TBCIDADE (CID_CODIBGE, CID_DESCRICAO, CID_UF) values (4199901, "
        "'VILA DO TESTE', 'PR')");
    l = LocalizacaoEmpresa(conexao);
    EXPECT_EQ(l.CodigoMunicipio, 4299901) << "the one of the company's UF";
    banco.Exec(
        "insert into TBCIDADE (CID_CODIBGE, CID_DESCRICAO, CID_UF) values (4299902, "
        "'VILA DO TESTE', 'SC')");
    // With 4299901 and 4299902 both matching, the count is 2 and no code is chosen.
    EXPECT_EQ(LocalizacaoEmpresa(conexao).CodigoMunicipio, 0) << "two cities of that name";
}

}  // namespace
}  // namespace finance
