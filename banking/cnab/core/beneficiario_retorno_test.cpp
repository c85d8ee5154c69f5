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

TEST(BeneficiarioRetorno, CadaCampoComparadoENomeadoComoOLeiauteDiz) {
    const QString conta = QStringLiteral("H\n1 00130012   3\n9");
    const QStringList duasLinhas = {QStringLiteral("H"), QStringLiteral("1 1234 0000055"),
                                    QStringLiteral("1 1234 0000066"), QStringLiteral("9")};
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
