// The bank and account registries on a real database: the rules as tables of cases, the
// normalised code, the deletion refused while in use and the current balance of the list.
#include "finance/banks/store/repositorios_banco.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "registrations/registries/testing/sessao_registro_teste.h"

#include <gtest/gtest.h>

namespace finance {
namespace {

using A = framework::TAcaoCadastroSimples;
using R = framework::TConfirmacaoCadastro;
using SessaoBanco = registrations::teste::SessaoRegistro<TDadosBanco, TRepositorioBancoTipado>;
using SessaoConta =
    registrations::teste::SessaoRegistro<TRegistroBancoConta, TRepositorioBancoContaRegistro>;

// First line of the missing-fields message; the cases append one bullet per field, in the order
// the rules report them.
const QString kObrig = QString::fromUtf8("Preencha os campos obrigatórios:");

// Runs the bank's rules without a database. ValidarBanco returns an empty text when the record is
// valid, and rewrites the code in place.
TEST(BancoRegrasTest, RulesAndNormalisedCode) {
    struct Caso {
        const char* nome;
        QString codigo;
        QString descricao;
        QString apelido;
        QString mensagem;
        // Compared only when no message is expected.
        QString codigoGravado;
    };
    // The longest nickname allowed; one more letter is refused.
    const QString a30(30, QLatin1Char('A'));
    // Values come as code, description and nickname, yet the missing-fields message names the
    // description first. A text of blanks counts as missing.
    const Caso casos[] = {
        {"leading zeros dropped", "0041", "BANCO DO BRASIL", "BB", {}, "41"},
        {"blanks around dropped", " 7 ", "BANCO SETE", "SETE", {}, "7"},
        {"nickname of 30", "1", "UM", a30, {}, "1"},
        {"nickname of 31", "1", "UM", a30 + "A", kMsgApelidoBancoLongo, {}},
        {"negative code", "-1", "X", "X", kMsgCodigoBancoInvalido, {}},
        {"zero code", "0", "X", "X", kMsgCodigoBancoInvalido, {}},
        {"letters", "12A", "X", "X", kMsgCodigoBancoInvalido, {}},
        {"everything missing",
         "",
         "",
         " ",
         kObrig + QString::fromUtf8("\r\n• Descrição\r\n• "
                                    "Código\r\n• Apelido"),
         {}},
        {"code and nickname missing",
         " ",
         "X",
         "",
         kObrig + QString::fromUtf8("\r\n• Código\r\n• Apelido"),
         {}},
        {"description of 51",
         "1",
         QString(51, QLatin1Char('D')),
         "X",
         QString::fromUtf8("A descrição deve ter até 50 caracteres."),
         {}},
    };
    for (const Caso& c : casos) {
        // The third value lands in Observacao, the field that carries the nickname.
        TDadosBanco d{c.codigo, c.descricao, c.apelido};
        EXPECT_EQ(ValidarBanco(A::csIncluir, {}, d), c.mensagem) << c.nome;
        if (c.mensagem.isEmpty()) {
            EXPECT_EQ(d.Codigo, c.codigoGravado) << c.nome;
        }
    }
    // An empty record would break every required-field rule, so the empty message shows that none
    // of them ran.
    TDadosBanco vazio;
    EXPECT_EQ(ValidarBanco(A::csExcluir, {}, vazio), QString()) << "a deletion runs no rule";
}

// Each case spoils one valid account, so the message can only come from that change.
TEST(ContaBancariaRegrasTest, RulesInOrder) {
    struct Caso {
        const char* nome;
        std::function<void(TRegistroBancoConta&)> mudar;
        QString mensagem;
    };
    const Caso casos[] = {
        {"valid", [](TRegistroBancoConta&) {}, {}},
        {"branch of 10 and number of 20",
         [](TRegistroBancoConta& r) {
             // Both limits are inclusive: 10 and 20 characters pass here, while 11 or 21 give one
             // shared message in the next two cases.
             r.ContaBancaria.Agencia = QString(10, QLatin1Char('1'));
             r.Descricao = QString(20, QLatin1Char('2'));
         },
         {}},
        {"branch of 11",
         [](TRegistroBancoConta& r) { r.ContaBancaria.Agencia = QString(11, QLatin1Char('1')); },
         kMsgLimitesAgenciaNumero},
        {"number of 21",
         [](TRegistroBancoConta& r) { r.Descricao = QString(21, QLatin1Char('2')); },
         kMsgLimitesAgenciaNumero},
        {"lower-case type", [](TRegistroBancoConta& r) { r.ContaBancaria.Tipo = "c"; },
         kMsgTipoContaInvalido},
        {"manager of 51",
         [](TRegistroBancoConta& r) { r.ContaBancaria.Gerente = QString(51, QLatin1Char('G')); },
         kMsgLimitesGerenteTelefone},
        {"phone of 21",
         [](TRegistroBancoConta& r) { r.ContaBancaria.Telefone = QString(21, QLatin1Char('9')); },
         kMsgLimitesGerenteTelefone},
        {"everything missing",
         [](TRegistroBancoConta& r) {
             // The reset also clears the type, which is why it is listed as missing. Manager and
             // phone are not listed: they are optional. The blank number shows that spaces do not
             // fill a required field.
             r = TRegistroBancoConta();
             r.Descricao = " ";
         },
         kObrig + QString::fromUtf8("\r\n• Banco\r\n• Natureza do lançamento\r\n• Tipo de "
                                    "conta\r\n• Agência\r\n• Número da conta")},
    };
    for (const Caso& c : casos) {
        // The type is not set here because a new record already comes with C, as checked after the
        // loop.
        TRegistroBancoConta r = CriarRegistroBancoConta();
        r.Descricao = "12345-6";
        r.ContaBancaria.Banco = 1;
        r.ContaBancaria.NaturezaLancamento = 1;
        r.ContaBancaria.Agencia = "0001";
        c.mudar(r);
        EXPECT_EQ(ValidarRegistroBancoConta(A::csIncluir, {}, r), c.mensagem) << c.nome;
    }
    EXPECT_EQ(CriarRegistroBancoConta().ContaBancaria.Tipo, "C");
    EXPECT_EQ(ExibirTipoConta("P"), QString::fromUtf8("Poupança"));
    // A type without a known name is shown as it is.
    EXPECT_EQ(ExibirTipoConta("Z"), "Z");
}

// Unlike the rule tests, these save through the real repositories. The database starts without
// seeded banks, so each test adds its own.
class RepositoriosBancoTest : public ::testing::Test {
protected:
    teste::BancoFinanceiro banco;
};

TEST_F(RepositoriosBancoTest, BankStoredByItsNumberAndRefusedDeletionWhileInUse) {
    // The session gets the real validator, so codes are normalised before they are stored.
    SessaoBanco s(banco.Params(), ValidarBanco, BancoIdentificado);
    // An assertion that stops the test, since the later steps need this row.
    ASSERT_EQ(s.Salvar(A::csIncluir, {}, {"0041", "BANCO DO BRASIL", "BB"}), R::ccConfirmada)
        << s.mensagem.toStdString();
    ASSERT_EQ(s.Salvar(A::csIncluir, {}, {" 7 ", "SETE", "SETE"}), R::ccConfirmada)
        << s.mensagem.toStdString();
    // "0041" and " 7 " were stored as the numbers 41 and 7.
    EXPECT_EQ(banco.Scalar("select count(*) from TBBANCO where BAN_IDBANCO in (41, 7)").toInt(), 2);

    // Edited through the list, read back equal.
    TDadosBanco bb = s.LerDaLista(41);
    EXPECT_EQ(bb.Observacao, "BB");
    // An edit takes both the record as it was read and the changed one, so the original is kept
    // intact.
    TDadosBanco novo = bb;
    novo.Observacao = "BRASIL";
    ASSERT_EQ(s.Salvar(A::csEditar, bb, novo), R::ccConfirmada) << s.mensagem.toStdString();

    // In use by an account: the database's refusal is shown, the bank stays.
    banco.Conta(1, 41);
    TDadosBanco usado = s.LerDaLista(41);
    // A deletion passes the same record as both the original and the new one.
    EXPECT_EQ(s.Salvar(A::csExcluir, usado, usado), R::ccRejeitada);
    // The text comes from the database, so the test asks only that there is one.
    EXPECT_FALSE(s.mensagem.isEmpty());
    EXPECT_EQ(banco.Scalar("select count(*) from TBBANCO where BAN_IDBANCO = 41").toInt(), 1);
    // Not in use: gone.
    TDadosBanco sete = s.LerDaLista(7);
    EXPECT_EQ(s.Salvar(A::csExcluir, sete, sete), R::ccConfirmada) << s.mensagem.toStdString();
    EXPECT_EQ(banco.Scalar("select count(*) from TBBANCO where BAN_IDBANCO = 7").toInt(), 0);
}

TEST_F(RepositoriosBancoTest, AccountsTakeTheNextCodeAndShowTheCurrentBalance) {
    banco.Banco(1, "CAIXA");
    SessaoConta s(banco.Params(), ValidarRegistroBancoConta, RegistroBancoContaIdentificado);
    TRegistroBancoConta r = CriarRegistroBancoConta();
    // Number and branch use their full 20 and 10 characters, so this also shows that the columns
    // hold the longest values the rules allow.
    r.Descricao = QString(20, QLatin1Char('9'));
    r.ContaBancaria.Banco = 1;
    r.ContaBancaria.NaturezaLancamento = 2;
    r.ContaBancaria.Agencia = QString(10, QLatin1Char('0'));
    r.ContaBancaria.Gerente = "FULANO";
    r.ContaBancaria.Telefone = "4733334444";
    ASSERT_EQ(s.Salvar(A::csIncluir, {}, r), R::ccConfirmada) << s.mensagem.toStdString();
    // No code was typed: the repository gave the first free one. Saving the same data again makes
    // a second account with code 2.
    EXPECT_EQ(s.ultimo.Codigo, "1");
    ASSERT_EQ(s.Salvar(A::csIncluir, {}, r), R::ccConfirmada) << s.mensagem.toStdString();
    EXPECT_EQ(s.ultimo.Codigo, "2");

    TRegistroBancoConta lida = s.LerDaLista(1);
    // Compares the account's data alone, because r never had a code.
    EXPECT_EQ(lida.ContaBancaria, r.ContaBancaria);
    // The nickname and the balance are not part of the record, so they are read from the list,
    // which LerDaLista leaves on the account's row.
    EXPECT_EQ(s.lista.Value("BANCO").toString(), "CAIXA");
    EXPECT_EQ(s.lista.Value("SALDO_ATUAL").value<platform::base::Currency>(),
              platform::base::Currency())
        << "no movements: 0";

    // Account 1: a credit today, a debit today reconciled, a debit tomorrow (not yet).
    const QDate hoje = QDate::currentDate();
    // Account 1 gives 100 - 30 - 5 = 65: the reconciled debit counts like the open one, and
    // tomorrow's 1000 does not count yet. The 7 belongs to account 2 and must not mix in.
    banco.Movimento(1, 1, hoje, "C", "100");
    banco.Movimento(2, 1, hoje, "D", "30", true);
    banco.Movimento(3, 1, hoje.addDays(-3), "D", "5");
    banco.Movimento(4, 1, hoje.addDays(1), "D", "1000");
    banco.Movimento(5, 2, hoje, "C", "7");
    // Called for its effect: it reads the list again, so the balance that was 0 above now includes
    // the new movements.
    s.LerDaLista(1);
    EXPECT_EQ(s.lista.Value("SALDO_ATUAL").value<platform::base::Currency>(),
              *platform::base::Currency::Parse("65"));
    s.LerDaLista(2);
    EXPECT_EQ(s.lista.Value("SALDO_ATUAL").value<platform::base::Currency>(),
              *platform::base::Currency::Parse("7"));

    // An account with movements cannot be deleted.
    TRegistroBancoConta usada = s.LerDaLista(1);
    // The movements that refer to the account make the deletion fail, and the row must still be
    // there.
    EXPECT_EQ(s.Salvar(A::csExcluir, usada, usada), R::ccRejeitada);
    EXPECT_EQ(banco.Scalar("select count(*) from TB_BANCO_CONTA where ID_BANCO_CONTA = 1").toInt(),
              1);
}

}  // namespace
}  // namespace finance
