// The manifest edit tab's rules without windows: the adders' checks, the external CIOT with its
// focus and repeat refusal, the pending items, the look-up questions and the toll editor's save.
#include "transport/mdfe/telas/core/regras_cadastro_mdfe.h"

#include "platform/fxutil/cpf_cnpj.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"

#include <gtest/gtest.h>

namespace transport {
namespace {

using platform::base::Currency;
namespace txt = textos_cadastro_mdfe;

// Both sample numbers carry correct check digits, so a refusal comes from the option or from a
// change a test makes. For the CPF the first nine digits weigh 295, and 2950 mod 11 gives 2; with
// that digit included the sum is 347, and 3470 mod 11 gives 5, hence the ending 25.
const QString kCPF = QStringLiteral("529.982.247-25");
const QString kCNPJ = QStringLiteral("11.222.333/0001-81");
// The alphanumeric CNPJ: letters in the first twelve positions, numeric check digits.
QString CNPJAlfanumerico() {
    // The two check digits are computed rather than typed, which brings the twelve positions to
    // the fourteen of a full CNPJ.
    const QString base = QStringLiteral("12ABC34501DE");
    return base + platform::fxutil::CalcularDigitosCNPJ(base);
}

TEST(RegrasCadastroMDFe, DriverAndContractorDocumentsAreCheckedByTheirOption) {
    EXPECT_TRUE(ConferirCondutorMDFe(kCPF).isEmpty());
    // Only the last digit differs from kCPF (6 instead of 5), so the length is right and the check
    // digit alone causes the refusal.
    EXPECT_FALSE(ConferirCondutorMDFe(QStringLiteral("529.982.247-26")).isEmpty());
    EXPECT_FALSE(ConferirCondutorMDFe(QString()).isEmpty()) << "an empty CPF is refused";
    struct Caso {
        QString documento;
        bool cpf;
        bool valido;
    };
    // Each sample number is tried under both options, so a valid number under the wrong option
    // must fail. Lower-case letters are accepted. The last row keeps the alphanumeric base but
    // ends in 00, where the computed digits are 35.
    const Caso casos[] = {
        {kCPF, true, true},
        {kCNPJ, true, false},
        {kCNPJ, false, true},
        {kCPF, false, false},
        {CNPJAlfanumerico(), false, true},
        {CNPJAlfanumerico().toLower(), false, true},
        {QStringLiteral("12ABC34501DE00"), false, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ConferirDocumentoMDFe(c.documento, c.cpf).isEmpty(), c.valido)
            << c.documento.toStdString() << " cpf=" << c.cpf;
}

TEST(RegrasCadastroMDFe, ExternalCIOTMessagesTheirFocusAndTheRepeat) {
    struct Caso {
        QString codigo;
        QString documento;
        bool cpf;
        QString mensagem;
        bool focoCodigo;
    };
    const QString codigo = QStringLiteral("123456789012");
    // The rows go from missing fields to wrong lengths, wrong check digits and the repeat. When
    // both fields are missing the focus goes to the code. "5299822472" has ten digits, while
    // "12ABC34501DEX5" has fourteen positions but a letter where a check digit belongs.
    // "52998224726" has the right length, so its message is the CPF check's own. The last row is
    // refused only because its code is already in the list passed below.
    const Caso casos[] = {
        {{}, {}, true, "Informe o código CIOT e o CPF ou CNPJ de quem o gerou.", true},
        {{}, kCPF, true, "Informe o código CIOT.", true},
        {codigo, {}, true, "Informe o CPF ou CNPJ de quem gerou o CIOT.", false},
        {"12345678901", kCPF, true, "Informe o código CIOT com 12 dígitos.", true},
        {codigo, "5299822472", true, "Informe o CPF de quem gerou o CIOT com 11 dígitos.", false},
        {codigo, "12ABC34501DEX5", false,
         "Informe o CNPJ de quem gerou o CIOT com 14 posições e dois dígitos verificadores.",
         false},
        {codigo, "52998224725", true, "", false},
        {codigo, "52998224726", true, platform::fxutil::ValidarCPF("52998224726"), false},
        {codigo, "111", false,
         "Informe o CNPJ de quem gerou o CIOT com 14 posições e dois dígitos verificadores.",
         false},
        {"  " + codigo + " ", CNPJAlfanumerico(), false, "", false},
        {"000000000001", kCNPJ, false, "O código informado já está vinculado a este MDF-e.", true},
    };
    for (const Caso& c : casos) {
        const TConferenciaCIOTExterno r =
            ConferirCIOTExterno(c.codigo, c.documento, c.cpf, {QStringLiteral("000000000001")});
        EXPECT_EQ(r.Mensagem, c.mensagem) << c.codigo.toStdString();
        // The focus matters only when there is a refusal to show, so accepted rows leave it
        // unchecked.
        if (!r.Mensagem.isEmpty()) {
            EXPECT_EQ(r.FocoNoCodigo, c.focoCodigo) << r.Mensagem.toStdString();
        }
    }
    // An accepted entry hands back the values to store: the code without its outer spaces and the
    // CNPJ without its punctuation.
    const TConferenciaCIOTExterno r =
        ConferirCIOTExterno(" 123456789012 ", "11.222.333/0001-81", false, {});
    EXPECT_EQ(r.Codigo, "123456789012");
    EXPECT_EQ(r.Documento, "11222333000181");
}

TEST(RegrasCadastroMDFe, PendingItemsKeepTheOrderAndEndWithTheTypedCIOT) {
    TFaltasGravacaoMDFe f;
    // With all seven flags set, the list comparison checks the order of the messages as well as
    // their presence.
    f.LocalCarregamento = f.LocalDescarregamento = f.TipoCarroceria = f.Placa = f.Tara =
        f.TipoRodado = f.Condutor = true;
    const QStringList esperado = {
        "Informe o local de carregamento.",
        "Informe o local de descarregamento.",
        "Informe o tipo de carroceria do veículo.",
        "Informe a placa do veículo.",
        "Informe a tara do veículo.",
        "Informe o tipo de rodado do veículo.",
        "Informe o condutor.",
    };
    EXPECT_EQ(PendenciasCadastroMDFe(f, false), esperado);
    // The CIOT item does not depend on the other flags: text left in those editors is enough to
    // hold the save.
    EXPECT_EQ(PendenciasCadastroMDFe({}, true), QStringList{txt::kPendenciaCIOT});
    EXPECT_TRUE(PendenciasCadastroMDFe({}, false).isEmpty());
}

TEST(RegrasCadastroMDFe, LookUpQuestions) {
    // A default Currency is zero, so the tare is left out, and with it the mention of the last
    // MDF-e and the request to check the trip.
    EXPECT_EQ(PerguntaVeiculoMDFe("ABC1234", "SP", Currency()),
              "Preencher o veículo ABC1234 com UF SP?");
    EXPECT_EQ(PerguntaVeiculoMDFe("ABC1234", "SP", Currency::FromInt(12500)),
              "Preencher o veículo ABC1234 com UF SP e tara de 12500 kg do último MDF-e? Confira "
              "os dados da viagem.");
    // The tare keeps its decimal comma and only the decimals it has: 8500,5 stays as typed, and
    // 12500 above appears without any.
    EXPECT_EQ(TextoTaraMDFe(*Currency::Parse("8500,5")), "8500,5");
    EXPECT_EQ(PerguntaCondutorMDFe("JOSE DA SILVA"), "Usar JOSE DA SILVA como nome do condutor?");
}

TEST(RegrasCadastroMDFe, TollVoucherSaveRules) {
    struct Caso {
        QString fornecedor;
        QString pagador;
        QString comprovante;
        QString valor;
        QString erro;
    };
    // This is kCNPJ with its last digit raised from 1 to 2: fourteen digits, wrong only in the
    // check digit.
    const QString cnpjRuim = QStringLiteral("11222333000182");
    // Missing items are gathered into one message, one per CRLF line, and come before any document
    // check. A receipt of blanks counts as missing, and so does a value of 0, while -1 gets a
    // message of its own. The payer's length picks its check: the eleven digits ending in 26 are
    // refused as a CPF, the fourteen of cnpjRuim as a CNPJ. An empty payer is accepted.
    const Caso casos[] = {
        {{},
         {},
         {},
         "0",
         "Preencha os campos obrigatórios.\r\nCNPJ do fornecedor\r\nNúmero do "
         "comprovante\r\nValor"},
        {kCNPJ, {}, "  ", "10", "Preencha os campos obrigatórios.\r\nNúmero do comprovante"},
        {kCNPJ, {}, "C1", "0", "Preencha os campos obrigatórios.\r\nValor"},
        {cnpjRuim,
         {},
         "C1",
         "10",
         "CNPJ do fornecedor: " + platform::fxutil::ValidarCNPJ(cnpjRuim)},
        {kCNPJ, "52998224726", "C1", "10",
         "Documento do responsável pelo pagamento: " + platform::fxutil::ValidarCPF("52998224726")},
        {kCNPJ, cnpjRuim, "C1", "10",
         "Documento do responsável pelo pagamento: " + platform::fxutil::ValidarCNPJ(cnpjRuim)},
        {kCNPJ, kCPF, "C1", "-1", "Informe um valor de vale-pedágio maior que zero."},
        {kCNPJ, kCPF, "C1", "10", ""},
        {kCNPJ, kCNPJ, "C1", "10", ""},
        {kCNPJ, {}, "C1", "10", ""},
    };
    for (const Caso& c : casos) {
        // A fresh voucher for each row keeps the values of an accepted row from reaching the next.
        TValePedagioMDFe v;
        EXPECT_EQ(ConferirValePedagioMDFe(c.fornecedor, c.pagador, c.comprovante,
                                          *Currency::Parse(c.valor), v),
                  c.erro)
            << c.fornecedor.toStdString() << "/" << c.pagador.toStdString();
    }
    TValePedagioMDFe v;
    // The assertion stops the test on a refusal, because the voucher's fields mean something only
    // after an empty answer. The payer here is an untouched CPF mask, blanks and separators with
    // no digit. The value has exactly four decimals, so rounding must leave it as it is.
    ASSERT_EQ(
        ConferirValePedagioMDFe(kCNPJ, "  .   .   -  ", " C-77 ", *Currency::Parse("12,3456"), v),
        "");
    EXPECT_EQ(v.Fornecedor, "11222333000181");
    EXPECT_TRUE(v.Pagador.isEmpty()) << "an empty mask is an empty payer";
    EXPECT_EQ(v.Comprovante, "C-77");
    EXPECT_EQ(v.Valor, *Currency::Parse("12,3456"));
}

TEST(RegrasCadastroMDFe, MasksFollowTheOption) {
    // In a Qt input mask 9 requires a digit, N a letter or digit, > upper-cases what follows, and
    // ;_ sets the blank character. The closing 99 keeps the CNPJ's check digits numeric.
    EXPECT_EQ(MascaraDocumentoMDFe(true), "999.999.999-99;_");
    EXPECT_EQ(MascaraDocumentoMDFe(false), ">NN.NNN.NNN/NNNN-99;_");
}

}  // namespace
}  // namespace transport
