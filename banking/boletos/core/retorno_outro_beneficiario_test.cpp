// Every big bank's return fixture, read with the beneficiary taken from the configuration (as the
// return screen reads it), is refused whole when the file is of another agreement, another
// account or another CNPJ, the message naming the field; the unchanged fixture is read.
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <memory>

#include "banking/bancobrasil/core/fx_banco_brasil.h"
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/boletos/core/titulo_retorno.h"
#include "banking/bradesco/core/fx_banco_bradesco.h"
#include "banking/caixa/core/fx_caixa_economica.h"
#include "banking/itau/core/fx_banco_itau.h"
#include "banking/santander/core/fx_banco_santander.h"
#include "banking/sicredi/core/fx_banco_sicredi.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using platform::base::Currency;
using Mudanca = std::function<void(TFxCedente&)>;

// A layout's fixture and the beneficiary it belongs to. A change left empty is a field the
// layout does not carry (Itaú identifies the beneficiary by agency and account alone; Sicredi's
// CNAB 400 by its beneficiary code alone).
struct Leiaute {
    // Becomes the test's name once its spaces are removed, so two entries must still differ after
    // that.
    const char* nome;
    // Run by Preparar before the component is built, so an entry does not depend on another test
    // having registered its layout.
    void (*registrar)();
    TFxTipoCobranca cobranca;
    // Besides configuring the component, this tells the write-off test which record positions to
    // edit.
    TFxLayoutRemessa formato;
    const char* pasta;
    const char* arquivo;
    // Applied over the common test beneficiary. It must agree with what the fixture holds,
    // otherwise the unchanged read that opens both tests fails.
    Mudanca beneficiario;
    Mudanca outroConvenio;
    // Text expected in the refusal, with the file's value written as the reader prints it, zeros
    // in front included. It may be null only where the change before it is empty, because the test
    // then never uses it.
    const char* mensagemConvenio;
    Mudanca outraConta;
    const char* mensagemConta;
};

// Sets the agency, the account and the account's check digit. The agency's digit is left to the
// caller, since Itaú and Caixa entries do without it.
void Conta(TFxCedente& c, const char* agencia, const char* conta, const char* digito) {
    c.SetAgencia(QString::fromLatin1(agencia));
    c.SetConta(QString::fromLatin1(conta));
    c.ContaDigito = QString::fromLatin1(digito);
}

// Both parameterised tests run once for each entry. A refusal entry changes one field of a
// beneficiary that otherwise matches the file, so the expected message can come only from that
// field.
const Leiaute kLeiautes[] = {
    {"Banco do Brasil 400", RegistrarLayoutBancoBrasil, cobBancoDoBrasil, c400, "bancobrasil/core",
     "retorno400.ret",
     [](TFxCedente& c) {
         // The account is configured as 12345 while the message expects 00012345: the reader
         // prints the file's eight-character field, not the configured text.
         Conta(c, "1234", "12345", "6");
         c.AgenciaDigito = QStringLiteral("5");
         c.Convenio = QStringLiteral("123456");
     },
     [](TFxCedente& c) { c.Convenio = QStringLiteral("654321"); },
     "Convênio: 123456 do arquivo não corresponde ao convênio 654321 do Cedente!",
     [](TFxCedente& c) { c.SetConta(QStringLiteral("99999")); }, "Conta: 00012345"},
    // A 7-digit convênio configured does not make a 6-digit agreement's file its own.
    {"Banco do Brasil 400 convenio de 7 digitos",
     RegistrarLayoutBancoBrasil,
     cobBancoDoBrasil,
     c400,
     "bancobrasil/core",
     "retorno400.ret",
     [](TFxCedente& c) {
         // Same fixture and beneficiary as the entry before; only the length of the other
         // agreement differs, so the account change is not repeated here.
         Conta(c, "1234", "12345", "6");
         c.AgenciaDigito = QStringLiteral("5");
         c.Convenio = QStringLiteral("123456");
     },
     [](TFxCedente& c) { c.Convenio = QStringLiteral("7654321"); },
     "Convênio: 123456 do arquivo não corresponde ao convênio 7654321 do Cedente!",
     {},
     nullptr},
    {"Banco do Brasil 400 de convenio de 7 digitos", RegistrarLayoutBancoBrasil, cobBancoDoBrasil,
     c400, "bancobrasil/core", "retorno400_convenio7.ret",
     [](TFxCedente& c) {
         // The reverse case: the file's agreement has seven digits and the configured one six.
         Conta(c, "1234", "12345", "6");
         c.AgenciaDigito = QStringLiteral("5");
         c.Convenio = QStringLiteral("1234567");
     },
     [](TFxCedente& c) { c.Convenio = QStringLiteral("123456"); },
     "Convênio: 1234567 do arquivo não corresponde ao convênio 123456 do Cedente!",
     [](TFxCedente& c) { c.SetConta(QStringLiteral("99999")); }, "Conta: 00012345"},
    {"Banco do Brasil 240", RegistrarLayoutBancoBrasil, cobBancoDoBrasil, c240, "bancobrasil/core",
     "retorno240.ret",
     [](TFxCedente& c) {
         // In this format the agreement is printed with nine digits, 1234567 becoming 001234567,
         // and agency and account are named together in one message.
         Conta(c, "1234", "12345", "6");
         c.AgenciaDigito = QStringLiteral("5");
         c.Convenio = QStringLiteral("1234567");
     },
     [](TFxCedente& c) { c.Convenio = QStringLiteral("7654321"); },
     "Convênio: 001234567 do arquivo não corresponde ao convênio 7654321 do Cedente!",
     [](TFxCedente& c) { c.SetConta(QStringLiteral("99999")); },
     "Agencia: 01234 \\ Conta: 000000012345 do arquivo não correspondem"},
    {"Itaú 400",
     RegistrarLayoutItau,
     cobItau,
     c400,
     "itau/core",
     "retorno400.ret",
     [](TFxCedente& c) { Conta(c, "0057", "12345", "6"); },
     {},
     nullptr,
     [](TFxCedente& c) { c.SetConta(QStringLiteral("99999")); },
     "Conta: 12345"},
    {"Itaú 240",
     RegistrarLayoutItau,
     cobItau,
     c240,
     "itau/core",
     "retorno240.ret",
     [](TFxCedente& c) { Conta(c, "0057", "12345", "6"); },
     {},
     nullptr,
     [](TFxCedente& c) { c.SetConta(QStringLiteral("99999")); },
     "Agencia: 0057 \\ Conta: 000000012345 do arquivo não correspondem"},
    {"Bradesco 400", RegistrarLayoutBradesco, cobBradesco, c400, "bradesco/core", "retorno400.ret",
     [](TFxCedente& c) {
         // Both codes are configured, but this format is tested through CodigoCedente; its message
         // names the field without giving either value.
         Conta(c, "1234", "12345", "6");
         c.CodigoCedente = QStringLiteral("4567890");
         c.Convenio = QStringLiteral("445566");
     },
     [](TFxCedente& c) { c.CodigoCedente = QStringLiteral("4567891"); },
     "Código da Empresa do arquivo inválido",
     [](TFxCedente& c) { c.SetConta(QStringLiteral("99999")); }, "Conta: 0012345"},
    {"Bradesco 240", RegistrarLayoutBradesco, cobBradesco, c240, "bradesco/core", "retorno240.ret",
     [](TFxCedente& c) {
         // Same beneficiary as in the 400 entry, yet here it is Convenio that changes, from 445566
         // to 445567. The file's value is printed padded to twenty digits.
         Conta(c, "1234", "12345", "6");
         c.CodigoCedente = QStringLiteral("4567890");
         c.Convenio = QStringLiteral("445566");
     },
     [](TFxCedente& c) { c.Convenio = QStringLiteral("445567"); },
     "Convênio: 00000000000000445566 do arquivo não corresponde ao convênio 445567 do Cedente!",
     [](TFxCedente& c) { c.SetConta(QStringLiteral("99999")); },
     "Agencia: 01234 \\ Conta: 000000012345 do arquivo não correspondem"},
    {"Caixa 400", RegistrarLayoutCaixa, cobCaixaEconomica, c400, "caixa/core", "retorno400.ret",
     [](TFxCedente& c) {
         // The agency is configured with five digits, while this format's message prints it as
         // 1234 and the 240 one as 01234. The account named in the message is the agreement,
         // 123456, not the configured 12345.
         Conta(c, "01234", "12345", "6");
         c.CodigoCedente = QStringLiteral("123456");
     },
     [](TFxCedente& c) { c.CodigoCedente = QStringLiteral("654321"); },
     "Convênio: 123456 do arquivo não corresponde ao convênio 654321 do Cedente!",
     // The agreement stands for the account: another agency is another account.
     [](TFxCedente& c) { c.SetAgencia(QStringLiteral("04321")); },
     "Agencia: 1234 \\ Conta: 123456 do arquivo não correspondem"},
    {"Caixa 240", RegistrarLayoutCaixa, cobCaixaEconomica, c240, "caixa/core", "retorno240.ret",
     [](TFxCedente& c) {
         Conta(c, "01234", "12345", "6");
         c.CodigoCedente = QStringLiteral("123456");
     },
     [](TFxCedente& c) { c.CodigoCedente = QStringLiteral("654321"); },
     "Convênio: 123456 do arquivo não corresponde ao convênio 654321 do Cedente!",
     [](TFxCedente& c) { c.SetAgencia(QStringLiteral("04321")); }, "Agencia: 01234"},
    {"Santander 400", RegistrarLayoutSantander, cobSantander, c400, "santander/core",
     "retorno400.ret",
     [](TFxCedente& c) {
         // The seven-digit code 9876543 is printed as 009876543 in both formats. The account's
         // message is matched by the word Conta alone.
         Conta(c, "3456", "1300123", "4");
         c.AgenciaDigito = QStringLiteral("7");
         c.CodigoCedente = QStringLiteral("9876543");
     },
     [](TFxCedente& c) { c.CodigoCedente = QStringLiteral("9876544"); },
     "Convênio: 009876543 do arquivo não corresponde ao convênio 9876544 do Cedente!",
     [](TFxCedente& c) { c.SetConta(QStringLiteral("1300999")); }, "Conta"},
    {"Santander 240", RegistrarLayoutSantander, cobSantander, c240, "santander/core",
     "retorno240.ret",
     [](TFxCedente& c) {
         Conta(c, "3456", "1300123", "4");
         c.AgenciaDigito = QStringLiteral("7");
         c.CodigoCedente = QStringLiteral("9876543");
     },
     [](TFxCedente& c) { c.CodigoCedente = QStringLiteral("9876544"); },
     "Convênio: 009876543 do arquivo não corresponde ao convênio 9876544 do Cedente!",
     [](TFxCedente& c) { c.SetConta(QStringLiteral("1300999")); }, "Conta"},
    {"Sicredi 400",
     RegistrarLayoutSicredi,
     cobSicred,
     c400,
     "sicredi/core",
     "retorno400.ret",
     [](TFxCedente& c) {
         // Changing the beneficiary code gives a message about agency and account, so the expected
         // text does not mention the agreement.
         Conta(c, "0165", "54321", "0");
         c.AgenciaDigito = QStringLiteral("02");
         c.CodigoCedente = QStringLiteral("12345");
     },
     [](TFxCedente& c) { c.CodigoCedente = QStringLiteral("54321"); },
     "Agencia\\Conta do arquivo inválido",
     {},
     nullptr},
    {"Sicredi 240", RegistrarLayoutSicredi, cobSicred, c240, "sicredi/core", "retorno240.ret",
     [](TFxCedente& c) {
         // Unlike the 400 format, this one has separate messages for the code and for the account,
         // so both changes are tested.
         Conta(c, "0165", "54321", "0");
         c.AgenciaDigito = QStringLiteral("02");
         c.CodigoCedente = QStringLiteral("12345");
     },
     [](TFxCedente& c) { c.CodigoCedente = QStringLiteral("54321"); },
     "Convênio: 12345 do arquivo não corresponde ao convênio 54321 do Cedente!",
     [](TFxCedente& c) { c.SetConta(QStringLiteral("99999")); },
     "Agencia: 0165 \\ Conta: 000000054321 do arquivo não correspondem"},
};

class RetornoDeOutroBeneficiario : public ::testing::TestWithParam<Leiaute> {
protected:
    // A component of the layout with the fixture's own beneficiary, and `mudanca` applied.
    void Preparar(const Mudanca& mudanca) {
        const Leiaute& l = GetParam();
        l.registrar();
        // A new component for each call: no title or setting from an earlier read can reach the
        // next one. References taken from the previous component are invalid after this.
        b = std::make_unique<TFxBoleto>();
        b->Relogio = testing::RelogioFixo;
        b->Banco().SetTipoCobranca(l.cobranca);
        b->LayoutRemessa = l.formato;
        // With this off the file is compared with the configured beneficiary. A test that wants it
        // on must set it after this call.
        b->LeCedenteRetorno = false;
        TFxCedente& c = b->Cedente();
        // The order matters: the common data first, then the fixture's own fields over it, then
        // the change under test, which must come last to survive.
        testing::BeneficiarioDeTeste(c);
        l.beneficiario(c);
        if (mudanca) {
            mudanca(c);
        }
    }
    QByteArray Arquivo() const {
        return testing::ArquivoDeTeste(GetParam().pasta, GetParam().arquivo);
    }

    std::unique_ptr<TFxBoleto> b;
};

TEST_P(RetornoDeOutroBeneficiario, ARefusalNamesTheFieldAndKeepsNoTitle) {
    const Leiaute& l = GetParam();
    // The unchanged beneficiary must be accepted and give titles first; without this, a fixture
    // refused for some other reason would make the refusals below pass.
    Preparar({});
    ASSERT_NO_THROW(testing::LerRetornoEmMemoria(*b, Arquivo()));
    EXPECT_GT(b->ListadeBoletos.Count(), 0);

    // An empty std::function tests as false, which skips the case and keeps its null message from
    // being used.
    if (l.outroConvenio) {
        SCOPED_TRACE("outro convênio");
        Preparar(l.outroConvenio);
        EXPECT_TRUE(testing::RetornoRecusado(*b, Arquivo(), l.mensagemConvenio));
    }
    if (l.outraConta) {
        SCOPED_TRACE("outra conta");
        Preparar(l.outraConta);
        EXPECT_TRUE(testing::RetornoRecusado(*b, Arquivo(), l.mensagemConta));
    }
    {
        SCOPED_TRACE("outro CNPJ");
        // The document is changed for all entries, with no optional field for it, so a new fixture
        // must carry the CNPJ 11222333000181 to be usable here.
        Preparar([](TFxCedente& c) { c.SetCNPJCPF(QStringLiteral("11.444.777/0001-61")); });
        EXPECT_TRUE(testing::RetornoRecusado(
            *b, Arquivo(), "CNPJ\\CPF: 11222333000181 do arquivo não corresponde aos dados do"));
    }
    {
        // The same file read with the beneficiary taken from it is accepted.
        SCOPED_TRACE("dados do arquivo");
        // The wrong CNPJ stays configured, so the flag set next is the only difference from the
        // refused read above.
        Preparar([](TFxCedente& c) { c.SetCNPJCPF(QStringLiteral("11.444.777/0001-61")); });
        b->LeCedenteRetorno = true;
        EXPECT_NO_THROW(testing::LerRetornoEmMemoria(*b, Arquivo()));
    }
}

// The payments of the fixture turned into write-offs without payment (code 09 in every one of
// these layouts), their amounts left in place: the reader keeps the amount, and the title does
// not count as a payment.
TEST_P(RetornoDeOutroBeneficiario, AnAmountOnAWriteOffIsNoPayment) {
    const Leiaute& l = GetParam();
    Preparar({});
    // The code that marks a payment in the fixtures: 21 in Caixa's 400 format, 06 in the others,
    // including Caixa's 240.
    const QString liquidacao =
        QLatin1String(l.cobranca == cobCaixaEconomica && l.formato == c400 ? "21" : "06");
    // Split and joined again with the same CRLF, and as Latin-1, one byte for each character, so
    // the fixed columns keep their positions.
    QStringList linhas = QString::fromLatin1(Arquivo()).split(QStringLiteral("\r\n"));
    int trocadas = 0;
    for (QString& linha : linhas) {
        // In the 400 format a detail record is known by its first character, 1 or 7; in the 240
        // format by the segment letter at index 13. T and U are both taken, so the two segments of
        // a title carry the same occurrence.
        const bool detalhe = l.formato == c400
                                 ? (linha.startsWith(QChar('1')) || linha.startsWith(QChar('7')))
                                 : (linha.mid(13, 1) == QLatin1String("T") ||
                                    linha.mid(13, 1) == QLatin1String("U"));
        // Zero-based index of the two-character occurrence code: 108 is columns 109 and 110 of a
        // 400 record, 15 is columns 16 and 17 of a 240 one.
        const int pos = l.formato == c400 ? 108 : 15;
        if (detalhe && linha.mid(pos, 2) == liquidacao) {
            linha.replace(pos, 2, QStringLiteral("09"));
            ++trocadas;
        }
    }
    // Without a replaced code the test would prove nothing about write-offs.
    ASSERT_GT(trocadas, 0);
    ASSERT_NO_THROW(
        testing::LerRetornoEmMemoria(*b, linhas.join(QStringLiteral("\r\n")).toLatin1()));
    int baixas = 0;
    bool comValor = false;
    for (int i = 0; i < b->ListadeBoletos.Count(); ++i) {
        const TFxTitulo& t = b->ListadeBoletos[i];
        // Code 9 is translated by the layout itself, so the comparison holds whatever type that
        // layout gives it. Titles with other occurrences are left out of the checks.
        if (t.OcorrenciaOriginal.Tipo != b->Banco().BancoClass().CodOcorrenciaToTipo(9)) {
            continue;
        }
        ++baixas;
        EXPECT_FALSE(LiquidacaoRetorno(t)) << i;
        // One write-off with an amount is enough; the others may have none.
        comValor = comValor || ValorPagoRetorno(t) > Currency();
    }
    EXPECT_GT(baixas, 0);
    // Each of these readers keeps the record's amount on a write-off as it does on a payment:
    // only the occurrence keeps such a title from settling.
    EXPECT_TRUE(comValor);
}

INSTANTIATE_TEST_SUITE_P(Bancos, RetornoDeOutroBeneficiario, ::testing::ValuesIn(kLeiautes),
                         [](const ::testing::TestParamInfo<Leiaute>& info) {
                             // The test framework accepts only ASCII letters, digits and
                             // underscores in these names, so the accent and the spaces go: "Itaú
                             // 400" becomes Itau400. A new name with another accent or a hyphen
                             // needs its own replacement here.
                             QString n = QString::fromUtf8(info.param.nome);
                             n.replace(QStringLiteral("ú"), QStringLiteral("u"));
                             n.remove(QChar(' '));
                             return n.toStdString();
                         });

}  // namespace
}  // namespace banking
