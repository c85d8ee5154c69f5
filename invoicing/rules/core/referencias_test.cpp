/*
 * Checks the reference rules, the authorised origin, the new note defaults and the amount
 * comparisons, mostly through tables of cases. A builder makes keys of the right length, and the
 * cases then damage one part of them. Several cases break two rules at once on purpose: the
 * expected message then fixes the order of the checks, so reordering them in the rules fails here.
 * XMLOrigemCompativel is not called; its result enters the origin cases as a plain flag.
 */
#include "invoicing/rules/core/referencias.h"

#include <gtest/gtest.h>

namespace invoicing {
namespace {

using platform::base::Currency;

// A key of model `modelo`: state 35, March 2025, issuer `cnpj`, series 1, number 123.
QString Chave(const char* modelo, const char* cnpj = "11222333000181") {
    // The parts add up to 6 + 14 + 2 + 12 + 10 = 44 characters, so `cnpj` must have 14 and
    // `modelo` 2 for the key to keep its length.
    return QStringLiteral("352503") + QLatin1String(cnpj) + QLatin1String(modelo) +
           QStringLiteral("001000000123") + QStringLiteral("1000000010");
}

TEST(ReferenciasNFSaida, KeyRulesInTheirOrder) {
    const QString boa = Chave("55");
    // Stops the test at once if the builder is wrong, since the cases below lengthen, cut or alter
    // this key and would then fail for a misleading reason.
    ASSERT_EQ(boa.size(), 44);
    // The message is a plain UTF-8 literal, converted when compared; an empty one means that the
    // key is accepted.
    struct Caso {
        QString chave, propria;
        QStringList chaves;
        const char* mensagem;
    };
    // The accepted "65" case has another key both as its own and in the list, so neither
    // comparison may be looser than equality. The "5A" key breaks the character rule and the model
    // rule, and must report the characters. In the last case the repeated key is second in the
    // list and differs from the note's own, which isolates the repetition rule.
    const Caso casos[] = {
        {boa, QString(), {}, ""},
        {Chave("65"), boa, {boa}, ""},
        {Chave("59"), QString(), {}, ""},
        // The issuer may be an alphanumeric CNPJ; other positions only digits.
        {Chave("55", "12ABC34501DE35"), QString(), {}, ""},
        {boa.left(43), QString(), {}, "Informe uma chave de acesso com exatamente 44 dígitos."},
        {boa + "1", QString(), {}, "Informe uma chave de acesso com exatamente 44 dígitos."},
        // The characters are checked before the model.
        {Chave("5A"), QString(), {}, "A chave de acesso deve conter somente dígitos."},
        {"X" + boa.mid(1), QString(), {}, "A chave de acesso deve conter somente dígitos."},
        {Chave("55", "12abc34501de35"),
         QString(),
         {},
         "A chave de acesso deve conter somente dígitos."},
        {Chave("57"), QString(), {}, "Modelo da chave referenciada inválido."},
        {boa, boa, {}, "A nota não pode referenciar a própria chave de acesso."},
        {boa, Chave("65"), {Chave("65"), boa}, "Esta chave já foi referenciada na nota."},
    };
    // Prints the key on failure, because the cases share a single assertion.
    for (const Caso& c : casos)
        EXPECT_EQ(ValidarChaveReferenciada(c.chave, c.propria, c.chaves),
                  QString::fromUtf8(c.mensagem))
            << c.chave.toStdString();
}

// Each row gives the note, its context and the model of the candidate reference, with an empty
// message where the reference is allowed.
TEST(ReferenciasNFSaida, WhichDocumentsANoteMayReference) {
    const QString nfce = QStringLiteral("NFC-e não permite referenciar outros documentos fiscais.");
    const QString umaSo = QStringLiteral(
        "Esta finalidade permite somente um documento referenciado. Remova a referência atual "
        "antes de escolher outra.");
    const QString cupom = QStringLiteral(
        "CFOP 5.929/6.929 não permite NFC-e referenciada. Emita a NF-e diretamente na venda com o "
        "CFOP da operação.");
    const QString simplificado = QStringLiteral(
        "NF-e de saída Normal ou Ajuste não permite referenciar NFC-e, CF-e ou NF-e com DANFE "
        "Simplificado Tipo 2. Confira a operação fiscal.");
    const QString papel =
        QStringLiteral("O fluxo atual não permite referência a nota em papel modelo 1.");
    struct Caso {
        const char *modeloNota, *tipo, *finalidade;
        // The quantity is what the note already has before the candidate is added.
        int tipoImpressao, quantidade;
        bool cfopCupom;
        int modeloReferencia;
        QString mensagem;
    };
    // Two rows fix the order of the rules. Purpose "C" with one reference, a coupon CFOP and an
    // NFC-e breaks three conditions' worth of context but must report the single reference limit.
    // Purpose "N" with that CFOP and an NFC-e also meets the simplified rule, yet must report the
    // CFOP. The "A" row has 3 references and still reaches the simplified rule, since the limit is
    // for "C" and "D". Print type 6 is what turns an allowed model 55 into a refused one.
    const Caso casos[] = {
        {"65", "S", "N", 1, 0, false, 55, nfce},
        {"01", "S", "N", 1, 0, false, 65, QString()},
        {"55", "S", "D", 1, 1, false, 55, umaSo},
        {"55", "S", "C", 1, 1, true, 65, umaSo},
        {"55", "S", "D", 1, 0, false, 55, QString()},
        {"55", "S", "N", 1, 0, true, 65, cupom},
        {"55", "S", "N", 1, 0, false, 65, simplificado},
        {"55", "S", "A", 1, 3, false, 59, simplificado},
        {"55", "S", "N", 6, 0, false, 55, simplificado},
        {"55", "S", "N", 1, 0, false, 55, QString()},
        {"55", "E", "N", 1, 0, false, 65, QString()},
        {"55", "S", "D", 1, 0, false, 65, QString()},
        {"55", "S", "N", 1, 0, false, 1, papel},
        {"55", "S", "N", 1, 0, false, 2, QString()},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ValidarReferenciaPermitida(c.modeloNota, c.tipo, c.finalidade, c.tipoImpressao,
                                             c.quantidade, c.cfopCupom, c.modeloReferencia),
                  c.mensagem)
            << c.modeloNota << " " << c.tipo << " " << c.finalidade << " " << c.modeloReferencia;
}

TEST(ReferenciasNFSaida, CountsAndTheSingleReturnReference) {
    const QString exige =
        QStringLiteral("Esta finalidade exige exatamente um documento referenciado.");
    EXPECT_EQ(ValidarQuantidadeReferencias("D", false, 0), exige);
    // A coupon CFOP does not relax the limit: two references are refused for "C" just as none is
    // for "D".
    EXPECT_EQ(ValidarQuantidadeReferencias("C", true, 2), exige);
    EXPECT_EQ(ValidarQuantidadeReferencias("D", true, 1), QString());
    // Zero references are refused for a normal note only because of the CFOP; the same call
    // without it passes below.
    EXPECT_EQ(
        ValidarQuantidadeReferencias("N", true, 0),
        QStringLiteral(
            "CFOP 5.929/6.929 exige documento fiscal referenciado permitido para a operação."));
    EXPECT_EQ(ValidarQuantidadeReferencias("N", false, 0), QString());

    const QString chave =
        QStringLiteral("Informe uma chave de acesso de NF-e (55) ou NFC-e (65) com 44 dígitos.");
    // The key and the count are both valid, so the refusal comes from the legacy documents alone.
    EXPECT_EQ(ValidarReferenciaUnicaDevolucao(1, true, Chave("55")),
              QStringLiteral(
                  "Remova os cupons e as notas em papel da devolução. Use Notas Referenciadas."));
    EXPECT_EQ(ValidarReferenciaUnicaDevolucao(1, false, Chave("65")), QString());
    EXPECT_EQ(ValidarReferenciaUnicaDevolucao(1, false, Chave("59")), chave);
    // Cut to 40 characters, the key still has "55" at positions 21 and 22, so the length check is
    // what refuses it.
    EXPECT_EQ(ValidarReferenciaUnicaDevolucao(1, false, Chave("55").left(40)), chave);
    EXPECT_EQ(ValidarReferenciaUnicaDevolucao(1, false, Chave("5x")), chave);
    // The key is valid in both rounds; the count alone, below or above one, brings the message.
    for (int n : {0, 2})
        EXPECT_EQ(
            ValidarReferenciaUnicaDevolucao(n, false, Chave("55")),
            QStringLiteral("Informe uma única chave de NF-e ou NFC-e em Notas Referenciadas."));
}

TEST(ReferenciasNFSaida, AuthorisedOrigin) {
    struct Caso {
        int status;
        const char* protocolo;
        bool cancelada, possuiXML, compativel, valida;
    };
    // The rows pair up around the role of the XML. Status 100 passes without an XML but fails with
    // an incompatible one, while status 0 passes with a compatible XML and fails without any. The
    // last three have a compatible XML and fail for another reason: cancellation, a protocol of
    // blanks, and a status of 110.
    const Caso casos[] = {
        {100, "135", false, false, false, true}, {150, "135", false, true, true, true},
        {0, "135", false, true, true, true},     {0, "135", false, false, false, false},
        {100, "135", false, true, false, false}, {100, "135", true, true, true, false},
        {100, "  ", false, true, true, false},   {110, "135", false, true, true, false},
    };
    for (const Caso& c : casos) {
        TAutorizacaoOrigemDevolucao a;
        a.Status = c.status;
        a.Protocolo = c.protocolo;
        a.Cancelada = c.cancelada;
        a.PossuiXML = c.possuiXML;
        a.XMLCompativel = c.compativel;
        // The status and the cancellation are printed to tell the rows apart, as several share the
        // same status.
        EXPECT_EQ(AutorizacaoOrigemValida(a), c.valida) << c.status << " " << c.cancelada;
    }
}

TEST(ReferenciasNFSaida, NewNoteDefaultsAndComparisons) {
    const QDateTime agora(QDate(2026, 3, 10), QTime(9, 30));
    TCabecalhoInicialNFSaida c;
    PreencherCabecalhoInicialNFSaida(true, c, agora);
    EXPECT_EQ(c.Modelo, "55");
    // Compares the text defaults as one list, so the two lists must keep the same order of fields.
    EXPECT_EQ(QStringList({c.APrazo, c.GeraFinanceiro, c.Finalidade, c.Situacao, c.Tipo,
                           c.ConsumidorFinal, c.TipoFrete, c.TipoEmissao, c.SPEDFiscal,
                           c.SPEDContribuicoes}),
              QStringList({"N", "S", "N", "A", "S", "0", "S", "N", "S", "S"}));
    EXPECT_EQ(c.DataEmissao, agora);
    EXPECT_EQ(c.DataSaida, agora);
    EXPECT_EQ(c.Destino, 0);
    EXPECT_EQ(c.IndicadorPresenca, 0);
    // Reuses the header filled above, so "01" also proves that the earlier "55" is overwritten.
    PreencherCabecalhoInicialNFSaida(false, c, agora);
    EXPECT_EQ(c.Modelo, "01");

    const Currency dez = Currency::FromInt(10);
    // Zero payments against 10 do not diverge, whereas zero instalments against 10 do, a few lines
    // below. The two functions are not interchangeable.
    EXPECT_FALSE(PagamentoDivergeDoTotal(Currency(), dez));
    EXPECT_TRUE(PagamentoDivergeDoTotal(Currency::FromInt(9), dez));
    EXPECT_FALSE(PagamentoDivergeDoTotal(dez, dez));
    EXPECT_TRUE(ParcelasDivergemDoTotal(Currency(), dez));
    EXPECT_FALSE(ParcelasDivergemDoTotal(dez, dez));
    EXPECT_TRUE(FinalidadeComplementarOuDevolucao("C"));
    EXPECT_TRUE(FinalidadeComplementarOuDevolucao("D"));
    EXPECT_FALSE(FinalidadeComplementarOuDevolucao("N"));
    EXPECT_TRUE(NotaDevolucaoEntrada("E", "D"));
    // The purpose of return is not enough: an outgoing note with "D" is not a return entry.
    EXPECT_FALSE(NotaDevolucaoEntrada("S", "D"));
}

}  // namespace
}  // namespace invoicing
