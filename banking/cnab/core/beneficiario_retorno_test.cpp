// The shared comparison of a return's beneficiary with the configured one, on small files: a
// field split in two places, a layout's whole refusal with the file's and the configured value
// in its places, the agency and account of the line that differs, and an agreement standing in
// the account's place.
#include "banking/cnab/core/beneficiario_retorno.h"

#include <gtest/gtest.h>

#include <optional>

#include "banking/cnab/core/fx_boleto_erro.h"

namespace banking {
namespace {

using I = ItemBeneficiario;

// The refusal of the file by the table, or nothing when the file is taken.
std::optional<QString> Recusa(const QStringList& linhas, const TabelaBeneficiarioRetorno& tabela) {
    try {
        ConferirBeneficiarioRetorno(linhas, tabela);
    } catch (const EFxBoleto& e) {
        return e.Mensagem();
    }
    return std::nullopt;
}

struct Caso {
    const char* nome;
    QStringList linhas;
    TabelaBeneficiarioRetorno tabela;
    const char* recusa;  // nullptr: the file is the beneficiary's
};

// A header and two details of 40 positions: agency at 5-8 and account at 10-16 on each detail,
// the code at 20-29 of the header.
const QStringList kLinhas = {
    QStringLiteral("0RET               0000123   X          "),
    QStringLiteral("1   1234 0001111                        "),
    QStringLiteral("1   1234 0002222                        "),
};

QString Recusa(const TabelaBeneficiarioRetorno& t) {
    try {
        ConferirBeneficiarioRetorno(kLinhas, t);
    } catch (const EFxBoleto& e) {
        return e.Mensagem();
    }
    return {};
}

TEST(ConferenciaDoBeneficiario, TheRefusalNamesTheLineThatDiffersAndTheLayoutsWordsTakeBothValues) {
    // The account on every detail: the second one is another account, and the refusal names
    // that detail's agency and account, not the first one's.
    TabelaBeneficiarioRetorno porDetalhe;
    for (int linha = 1; linha <= 2; ++linha) {
        porDetalhe.campos.push_back({I::Agencia, linha, 5, 4, QStringLiteral("1234")});
        porDetalhe.campos.push_back({I::Conta, linha, 10, 7, QStringLiteral("1111")});
    }
    EXPECT_EQ(Recusa(porDetalhe),
              QStringLiteral("Agencia: 1234 \\ Conta: 0002222 do arquivo não correspondem aos "
                             "dados do Cedente (Agencia: 1234 \\ Conta: 1111)!"));

    // Words that place the values get the field as the file holds it, blanks and all, where the
    // layout keeps the blanks; other words are followed by both values.
    TabelaBeneficiarioRetorno codigo;
    codigo.campos = {{I::Convenio, 0, 20, 10, QStringLiteral("999"),
                      QStringLiteral("O código %1 não é o do componente %2."), 0, 0, true}};
    EXPECT_EQ(Recusa(codigo), QStringLiteral("O código 0000123    não é o do componente 999."));
    codigo.campos[0].mensagem = QStringLiteral("Código da Empresa do arquivo inválido");
    EXPECT_EQ(Recusa(codigo),
              QStringLiteral("Código da Empresa do arquivo inválido (arquivo: 0000123; "
                             "Cedente: 999)"));
    // The same value with zeros in front is the beneficiary's.
    codigo.campos[0].configurado = QStringLiteral("123");
    EXPECT_EQ(Recusa(codigo), QString());
}

TEST(ConferenciaDoBeneficiario, FieldsTheFileLeavesBlankAreItemsItDoesNotCarry) {
    TabelaBeneficiarioRetorno t;
    t.campos = {{I::Agencia, 0, 5, 4, QStringLiteral("1234")},
                {I::Conta, 1, 10, 7, QStringLiteral("1111")},
                {I::Conta, 0, 10, 7, QStringLiteral("1111")},
                {I::Convenio, 0, 31, 10, QStringLiteral("5")}};
    t.SemCamposEmBranco(kLinhas);
    // The header leaves the agency and the code blank: no longer compared, and said so. The
    // account stays with the detail that gives it.
    EXPECT_FALSE(t.Traz(I::Agencia));
    EXPECT_FALSE(t.Traz(I::Convenio));
    ASSERT_TRUE(t.Traz(I::Conta));
    ASSERT_EQ(t.campos.size(), 1U);
    EXPECT_EQ(t.campos[0].linha, 1);
    ASSERT_EQ(t.ausentes.size(), 2U);
    EXPECT_EQ(t.ausentes[0].item, I::Agencia);
    EXPECT_EQ(t.ausentes[0].motivo, QStringLiteral("o arquivo deixa 5-8 do header em branco"));
    EXPECT_EQ(t.ausentes[1].item, I::Convenio);
    EXPECT_EQ(t.ausentes[1].motivo, QStringLiteral("o arquivo deixa 31-40 do header em branco"));
    EXPECT_EQ(Recusa(t), QString());
}

TEST(BeneficiarioRetorno, CadaCampoComparadoENomeadoComoOLeiauteDiz) {
    const QString conta = QStringLiteral("H\n1 00130012   3\n9");
    const QStringList duasLinhas = {QStringLiteral("H"), QStringLiteral("1 1234 0000055"),
                                    QStringLiteral("1 1234 0000066"), QStringLiteral("9")};
    const QStringList zerado = {QStringLiteral("H"), QStringLiteral("1 000000"),
                                QStringLiteral("9")};
    const Caso casos[] = {
        {"conta dividida, a mesma",
         conta.split('\n'),
         {{{I::Conta, 1, 3, 8, QStringLiteral("1300123"), {}, 14, 1}}, {}},
         nullptr},
        {"conta dividida, outro último dígito",
         conta.split('\n'),
         {{{I::Conta, 1, 3, 8, QStringLiteral("1300124"), {}, 14, 1}}, {}},
         "Agencia:  \\ Conta: 001300123 do arquivo não correspondem aos dados do Cedente "
         "(Agencia:  \\ Conta: 1300124)!"},
        {"recusa inteira do leiaute",
         conta.split('\n'),
         {{{I::Convenio, 1, 3, 8, QStringLiteral("130013"),
            QStringLiteral("Código %1 do arquivo; esperado %2")}},
          {}},
         "Código 00130012 do arquivo; esperado 130013"},
        {"conta de outra linha",
         duasLinhas,
         {{{I::Agencia, 1, 3, 4, QStringLiteral("1234")},
           {I::Conta, 1, 8, 7, QStringLiteral("55")},
           {I::Agencia, 2, 3, 4, QStringLiteral("1234")},
           {I::Conta, 2, 8, 7, QStringLiteral("55")}},
          {}},
         "Agencia: 1234 \\ Conta: 0000066 do arquivo não correspondem aos dados do Cedente "
         "(Agencia: 1234 \\ Conta: 55)!"},
        {"código no lugar da conta",
         duasLinhas,
         {{{I::Agencia, 1, 3, 4, QStringLiteral("4321")},
           {I::Convenio, 1, 8, 7, QStringLiteral("55")}},
          {}},
         "Agencia: 1234 \\ Conta: 0000055 do arquivo não correspondem aos dados do Cedente "
         "(Agencia: 4321 \\ Conta: 55)!"},
        {"código zerado, não conferido",
         zerado,
         {{{I::Convenio, 1, 3, 6, QStringLiteral("123")}}, {}},
         nullptr},
        {"código zerado, conferido mesmo assim",
         zerado,
         {{{I::Convenio, 1, 3, 6, QStringLiteral("123"), {}, 0, 0, false, true}}, {}},
         "Convênio: 000000 do arquivo não corresponde ao convênio 123 do Cedente!"},
        {"código zerado, conferido, o do beneficiário em branco",
         zerado,
         {{{I::Convenio, 1, 3, 6, QString(), {}, 0, 0, false, true}}, {}},
         nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::optional<QString> recusa = Recusa(c.linhas, c.tabela);
        if (c.recusa == nullptr) {
            EXPECT_FALSE(recusa.has_value()) << recusa.value_or(QString()).toStdString();
        } else {
            EXPECT_EQ(recusa.value_or(QString()).toStdString(), c.recusa);
        }
    }
}

}  // namespace
}  // namespace banking
