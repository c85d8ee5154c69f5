/*
 * Pins the rules of the payment methods, installment plans, operators, waiters and ledger accounts
 * by calling their Preparar functions directly on records built in memory. The tests compare whole
 * messages, so wording, order of fields and line breaks are all part of what is fixed. Two helpers
 * rebuild the framework's texts, and an empty expected string means the record is accepted. Where
 * a rule rewrites a field, the record is inspected after the call.
 */
#include "registrations/registries/core/conta_contabil.h"
#include "registrations/registries/core/finalizadora.h"
#include "registrations/registries/core/operador.h"
#include "registrations/registries/core/parcelamento.h"

#include <gtest/gtest.h>

namespace registrations {
namespace {

using A = framework::TAcaoCadastroSimples;

// Rebuilds the required-fields message: the heading, then for each label a CR LF, a bullet and the
// label. The labels must be passed in the order the rule lists them, since the strings are
// compared whole.
QString Faltam(std::initializer_list<const char*> rotulos) {
    QString s = QString::fromUtf8("Preencha os campos obrigatórios:");
    for (const char* r : rotulos)
        s += QString::fromUtf8("\r\n• ") + QString::fromUtf8(r);
    return s;
}

// The limit is put into the text, so one helper serves registries with different limits, such as
// 15, 30 and 50 here.
QString Limite(int n) {
    return QString::fromUtf8("A descrição deve ter até %1 caracteres.").arg(n);
}

TEST(FinalizadoraRegraTest, DefaultsAreCashWithTheSetValue344) {
    const TRegistroFinalizadora n = NovaFinalizadora();
    // As a sum of powers of two, 344 is 256 + 64 + 16 + 8, that is bits 3, 4, 6 and 8.
    EXPECT_EQ(n.Finalizadora.Opcoes.Valor(), 344u);
    EXPECT_EQ(n.Finalizadora.Tipo, "1");
    EXPECT_EQ(n.Finalizadora.PagamentoNFCe, 1);
    EXPECT_EQ(n.Finalizadora.Natureza, 0);
    EXPECT_EQ(n.Valor, platform::base::Currency{});
    // Bit 0 is "ask for the customer", in the order of the option columns.
    const auto& colunas = ColunasOpcoesFinalizadora();
    // Each option's numeric value must equal its position in the column list. Inserting or
    // reordering an option on one side alone would pair stored bits with the wrong columns, and
    // this loop would fail.
    for (std::size_t i = 0; i < colunas.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(colunas[i].Opcao), i);
    // The column names are C strings, so their text is compared; EXPECT_EQ would compare pointers.
    EXPECT_STREQ(colunas[0].Coluna, "FIN_SOLCLIENTE");
    EXPECT_STREQ(colunas[8].Coluna, "FIN_LANCACAIXA");
    EXPECT_TRUE(TOpcoesFinalizadora::DoValor(1).Contem(TOpcaoFinalizadora::ofSolicitarCliente));
}

TEST(FinalizadoraRegraTest, KindsOneToEightAndTheDescriptionLimit) {
    // "9" and "0" sit just outside the accepted range, and "12" shows that the whole text is
    // compared, not its first character. The empty row proves that both problems come in one
    // message, description first. The last two rows stand on either side of the limit of 15.
    const struct {
        const char* tipo;
        QString descricao;
        QString esperado;
    } casos[] = {
        {"1", "DINHEIRO", ""},
        {"8", "PIX", ""},
        {"9", "ANTIGA", Faltam({"Selecione o tipo de finalizadora."})},
        {"0", "ANTIGA", Faltam({"Selecione o tipo de finalizadora."})},
        {"", "", Faltam({"Descrição", "Selecione o tipo de finalizadora."})},
        {"12", "X", Faltam({"Selecione o tipo de finalizadora."})},
        {"2", QString(15, 'F'), ""},
        {"2", QString(16, 'F'), Limite(15)},
    };
    for (const auto& c : casos) {
        // Starts from the defaults and replaces only the two fields under test, so no other field
        // can cause the message.
        TRegistroFinalizadora d = NovaFinalizadora();
        d.Descricao = c.descricao;
        d.Finalizadora.Tipo = c.tipo;
        EXPECT_EQ(PrepararFinalizadora(A::csIncluir, {}, d), c.esperado) << c.tipo;
    }
    // The two loops together cover the kinds "1" to "8" and the empty one: just "2", "3" and "5"
    // integrate with the financial side.
    for (const char* t : {"2", "3", "5"})
        EXPECT_TRUE(TipoIntegraFinanceiro(t)) << t;
    for (const char* t : {"1", "4", "6", "7", "8", ""})
        EXPECT_FALSE(TipoIntegraFinanceiro(t)) << t;
}

TEST(ParcelamentoRegraTest, RequiredFieldsInOrderAndDefaults) {
    const TRegistroParcelamento n = NovoParcelamento();
    EXPECT_EQ(n.Parcelamento.Quantidade, 1);
    EXPECT_EQ(n.Parcelamento.Intervalo, 30);
    EXPECT_EQ(n.Parcelamento.TipoJuro, "P");
    EXPECT_EQ(n.Parcelamento.Periodicidade, "D");
    EXPECT_FALSE(n.Parcelamento.PrimeiraAVista);
    EXPECT_TRUE(n.Parcelamento.DiferencaNaPrimeira);

    // With the defaults and a description in place, the nature is the one thing left to report.
    TRegistroParcelamento novo = n;
    novo.Descricao = "3X";
    EXPECT_EQ(PrepararParcelamento(A::csIncluir, {}, novo), Faltam({"Natureza do lançamento"}));
    // A record made without NovoParcelamento has zeros and empty strings, so it shows the complete
    // list in its fixed order.
    TRegistroParcelamento vazio;
    EXPECT_EQ(PrepararParcelamento(A::csIncluir, {}, vazio),
              Faltam({"Descrição", "Natureza do lançamento", "Quantidade de parcelas",
                      "Intervalo em dias", "Tipo de juros", "Periodicidade dos juros"}));
    TRegistroParcelamento zeros = n;
    zeros.Descricao = "X";
    zeros.Parcelamento.Natureza = 1;
    zeros.Parcelamento.Quantidade = 0;
    zeros.Parcelamento.Intervalo = 0;
    EXPECT_EQ(PrepararParcelamento(A::csIncluir, {}, zeros),
              Faltam({"Quantidade de parcelas", "Intervalo em dias"}));
    // Copied from the previous record, so it keeps nature 1 and needs only its count and interval
    // repaired.
    TRegistroParcelamento ok = zeros;
    ok.Parcelamento.Quantidade = 3;
    ok.Parcelamento.Intervalo = 1;
    // Takes the second accepted letter of each choice; the defaults already exercised "P" and "D".
    ok.Parcelamento.TipoJuro = "V";
    ok.Parcelamento.Periodicidade = "M";
    ok.Descricao = QString(50, 'P');
    EXPECT_EQ(PrepararParcelamento(A::csEditar, {}, ok), "");
    ok.Descricao = QString(51, 'P');
    EXPECT_EQ(PrepararParcelamento(A::csEditar, {}, ok), Limite(50));
    // The description is shortened again below so that the lower-case letter is the only fault
    // left.
    ok.Parcelamento.TipoJuro = "p";
    ok.Descricao = "X";
    EXPECT_EQ(PrepararParcelamento(A::csEditar, {}, ok), Faltam({"Tipo de juros"}));
}

TEST(OperadorRegraTest, PasswordLimitsBlanksAndType) {
    // "Seis" and "Sete" stand on both sides of the password limit. "BrancosFinais" has exactly six
    // characters as typed, so it passes the length check and is then cut to three. "SoBrancos"
    // must be reported as missing, not stored as an empty password.
    const struct {
        const char* nome;
        QString descricao;
        QString senha;
        QString tipo;
        QString esperado;
        QString senhaFinal;
    } casos[] = {
        {"Seis", "ANA", "123456", "O", "", "123456"},
        {"Sete", "ANA", "1234567", "O", QString::fromUtf8("A senha deve ter até seis caracteres."),
         ""},
        {"BrancosFinais", "ANA", "abc   ", "S", "", "abc"},
        {"BrancosIniciais", "ANA", "  ab", "V", "", "  ab"},
        {"SoBrancos", "ANA", "   ", "O", Faltam({"Senha"}), ""},
        {"SemTipo", "ANA", "1", "", Faltam({"Tipo de operador"}), ""},
        {"TipoMinusculo", "ANA", "1", "o", Faltam({"Tipo de operador"}), ""},
        {"Tudo", "", "", "", Faltam({"Descrição", "Senha", "Tipo de operador"}), ""},
        {"Nome30", QString(30, 'N'), "1", "O", "", "1"},
        {"Nome31", QString(31, 'N'), "1", "O", Limite(30), ""},
    };
    for (const auto& c : casos) {
        // Filled by position: code, description, password, type. The code is left empty, as for a
        // record not yet saved.
        TRegistroOperador d{"", c.descricao, c.senha, c.tipo};
        EXPECT_EQ(PrepararOperador(A::csIncluir, {}, d), c.esperado) << c.nome;
        // The final password is compared only for accepted rows; in refused rows the last column
        // is a filler.
        if (c.esperado.isEmpty()) {
            EXPECT_EQ(d.Senha, c.senhaFinal) << c.nome;
        }
    }
    EXPECT_EQ(NovoOperador().TipoOperador, "O");
    TRegistroOperador qualquer{"1", "", "", ""};
    // The same object serves as original and as data, and its empty fields would fail any other
    // action.
    EXPECT_EQ(PrepararOperador(A::csExcluir, qualquer, qualquer), "");
}

TEST(GarcomRegraTest, ThePasswordIsKeptAsTyped) {
    // The same trailing blanks that an operator loses must survive here.
    TRegistroGarcom d{"", "JOAO", "abc   ", true, true, true};
    EXPECT_EQ(PrepararGarcom(A::csIncluir, {}, d), "");
    EXPECT_EQ(d.Senha, "abc   ");
    // The record is reused from here on, so each step changes only what it tests: 100 characters
    // pass and 101 do not.
    d.Senha = QString(100, 's');
    EXPECT_EQ(PrepararGarcom(A::csIncluir, {}, d), "");
    d.Senha = QString(101, 's');
    EXPECT_EQ(PrepararGarcom(A::csIncluir, {}, d),
              QString::fromUtf8("A senha deve ter até 100 caracteres."));
    // Two blanks are short enough but count as no password, and the empty name is listed ahead of
    // it.
    d.Senha = "  ";
    d.Descricao = "";
    EXPECT_EQ(PrepararGarcom(A::csIncluir, {}, d), Faltam({"Descrição", "Senha"}));
    const TRegistroGarcom n = NovoGarcom();
    EXPECT_TRUE(n.PodeCancelar && n.PodeTransferir && n.PodeReimprimir);
}

TEST(ContaContabilRegraTest, TypeAndNatureRequiredAndTheLimits) {
    const QString kLimites =
        QString::fromUtf8("Confira os limites do nome, dos códigos e do CNPJ da conta.");
    // Builds an account from the defaults with the given type and nature, so the fields not under
    // test keep the values of a new account.
    auto conta = [](const char* tipo, const char* natureza) {
        TRegistroContaContabil c = NovaContaContabil();
        c.ContaContabil.Tipo = tipo;
        c.ContaContabil.Natureza = natureza;
        return c;
    };
    TRegistroContaContabil d = conta("A", "");
    EXPECT_EQ(PrepararContaContabil(A::csIncluir, {}, d),
              Faltam({"Selecione a natureza da conta."}));
    d = conta("", "");
    EXPECT_EQ(PrepararContaContabil(A::csIncluir, {}, d),
              Faltam({"Selecione o tipo da conta.", "Selecione a natureza da conta."}));
    // A lower-case type is refused even though the nature is valid, so only the type is listed.
    d = conta("a", "01");
    EXPECT_EQ(PrepararContaContabil(A::csIncluir, {}, d), Faltam({"Selecione o tipo da conta."}));
    // The accepted natures are not a continuous range: "05" is followed by "09", and "06" is
    // refused below.
    for (const char* n : {"01", "02", "03", "04", "05", "09"}) {
        d = conta("S", n);
        EXPECT_EQ(PrepararContaContabil(A::csIncluir, {}, d), "") << n << " (empty name accepted)";
    }
    d = conta("S", "06");
    EXPECT_EQ(PrepararContaContabil(A::csIncluir, {}, d),
              Faltam({"Selecione a natureza da conta."}));

    // The first row puts every field at its maximum at once. Each later row exceeds one limit by a
    // single character with the others empty, so a failure points to that field.
    const struct {
        int nome, analitico, rfb, cnpj;
        bool aceito;
    } limites[] = {{60, 255, 60, 15, true},
                   {61, 0, 0, 0, false},
                   {0, 256, 0, 0, false},
                   {0, 0, 61, 0, false},
                   {0, 0, 0, 16, false}};
    for (const auto& l : limites) {
        d = conta("A", "09");
        d.Descricao = QString(l.nome, 'N');
        d.ContaContabil.CodigoAnalitico = QString(l.analitico, '1');
        d.ContaContabil.CodigoRFB = QString(l.rfb, '2');
        d.ContaContabil.CNPJ = QString(l.cnpj, '3');
        // One shared message covers the four limits, so the lengths are printed to tell which row
        // failed.
        EXPECT_EQ(PrepararContaContabil(A::csEditar, {}, d), l.aceito ? QString() : kLimites)
            << l.nome << "/" << l.analitico << "/" << l.rfb << "/" << l.cnpj;
    }
    const TRegistroContaContabil n = NovaContaContabil();
    EXPECT_EQ(n.ContaContabil.Nivel, 1);
    EXPECT_EQ(n.ContaContabil.Tipo, "A");
    EXPECT_EQ(n.ContaContabil.Natureza, "09");
    // The display functions need the exact stored code: "a" and "3" are unknown, while "S" and
    // "03" have names.
    EXPECT_EQ(ExibirTipo("a"), "Desconhecido");
    EXPECT_EQ(ExibirTipo("S"), QString::fromUtf8("Sintética"));
    EXPECT_EQ(ExibirNatureza("03"), QString::fromUtf8("Patrimônio Líquido"));
    EXPECT_EQ(ExibirNatureza("3"), "Desconhecido");
}

}  // namespace
}  // namespace registrations
