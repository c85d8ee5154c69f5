/*
 * Runs the draft rules over a table of cases and compares the complete list of messages, order
 * included. Each case starts from a minimal draft that passes and edits it through a lambda, so
 * the expected messages come from that edit alone. Several cases break many rules at once to pin
 * the order, and others sit exactly on a limit to show that it is accepted. A shorter test asks
 * for the pending initial fields directly, changing one draft step by step.
 */
#include "transport/ciot/operacao/core/regras_rascunho_ciot.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace transport {
namespace {

// The result is dereferenced unchecked, so a case must pass text that Currency can parse.
Currency Valor(const char* texto) {
    return *Currency::Parse(QString::fromUtf8(texto));
}

// Marks the angle as given; an angle left at its default counts as absent.
TAnguloCIOT Angulo(double v) {
    return {true, v};
}

// A draft that passes every rule: the cases change one thing each.
TRascunhoCIOT RascunhoValido() {
    // Channel and modality are the sole fields set. That this passes shows that the empty texts,
    // empty lists and zeros of a new draft are acceptable.
    TRascunhoCIOT r;
    r.Configuracao = 1;
    r.Modalidade = kModalidadeLotacaoCIOT;
    return r;
}

// The default of two axles is within range, and RNTRC and Renavam stay empty, which passes, so a
// case sees just the fault it sets.
TImplementoCIOT Implemento(const char* placa, int eixos = 2) {
    TImplementoCIOT i;
    i.Placa = placa;
    i.Eixos = eixos;
    return i;
}

TDocumentoViagemCIOT Documento(const char* tipo, const QString& chave) {
    TDocumentoViagemCIOT d;
    d.Tipo = tipo;
    d.Chave = chave;
    return d;
}

// A 44-character key of the given model.
QString Chave(const char* modelo, const char* numero = "000000123") {
    // 20 + 2 + 3 + 9 + 1 + 8 + 1 = 44. The model follows the first 20 characters, which is where
    // the rule reads it with mid(20, 2).
    return QStringLiteral("35270111222333000181") + modelo + "001" + numero + "1" + "12345678" +
           "9";
}

// The lambda receives the passing draft and may replace it whole, as the "rascunho novo" case
// does.
struct TCaso {
    const char* nome;
    std::function<void(TRascunhoCIOT&)> mudar;
    QStringList esperado;
};

std::vector<TCaso> Casos() {
    return {
        {"valido", [](TRascunhoCIOT&) {}, {}},
        {"rascunho novo",
         [](TRascunhoCIOT& r) { r = TRascunhoCIOT(); },
         {"Selecione a configuração do canal.", "Selecione a modalidade."}},
        {"modalidade desconhecida",
         [](TRascunhoCIOT& r) { r.Modalidade = "lotacao"; },
         {"Selecione a modalidade."}},
        {"inicio depois do fim",
         [](TRascunhoCIOT& r) {
             // Both values share the whole part 46400, so the order is decided by the fraction:
             // 0.5 is later than 0.25.
             r.Inicio = 46400.5;
             r.Fim = 46400.25;
         },
         {"Informe o fim da operação a partir do início."}},
        {"inicio sem fim", [](TRascunhoCIOT& r) { r.Inicio = 46400.5; }, {}},
        {"documentos",
         [](TRascunhoCIOT& r) {
             // This CNPJ with letters fits the form and gives no message. The other three fail for
             // having 13 digits, for punctuation and for lower-case letters.
             r.DocumentoContratante = "12ABC34501DE35";
             r.DocumentoContratado = "1122233300018";
             r.DocumentoDestinatario = "529.982.247-25";
             r.DocumentoFavorecido = "12abc34501de35";
         },
         {"Confira o CPF ou CNPJ de quem transporta.",
          "Confira o CPF ou CNPJ de quem recebe a carga.",
          "Confira o CPF ou CNPJ de quem recebe o pagamento."}},
        {"cnpj com letra no digito",
         [](TRascunhoCIOT& r) { r.DocumentoContratante = "12ABC34501DE3A"; },
         {"Confira o CPF ou CNPJ de quem contrata."}},
        {"contratantes adicionais",
         [](TRascunhoCIOT& r) {
             r.DocumentoContratante = "11222333000181";
             // Entry 2 equals the main contractor and also repeats entry 1, so it gets two
             // messages, while entry 3, being empty, gets one and skips the comparisons. Entry 5
             // is fine; its copy, entry 6, is the one reported.
             r.ContratantesAdicionais = {"11222333000181", "11222333000181", "", "123",
                                         "52998224725",    "52998224725"};
         },
         {"O documento do contratante adicional 1 deve ser diferente do contratante principal.",
          "O documento do contratante adicional 2 deve ser diferente do contratante principal.",
          "O documento do contratante adicional 2 já está na lista.",
          "Informe o documento do contratante adicional 3.",
          "Confira o CPF ou CNPJ de contratante adicional 4.",
          "O documento do contratante adicional 6 já está na lista."}},
        {"placa da tracao",
         [](TRascunhoCIOT& r) { r.Placa = "ABC-1234"; },
         {"Confira a placa da tração."}},
        {"placa em minusculas",
         [](TRascunhoCIOT& r) { r.Placa = "abc1d23"; },
         {"Confira a placa da tração."}},
        {"implementos",
         [](TRascunhoCIOT& r) {
             r.Placa = "ABC1D23";
             // Implement 1 repeats the tractor's plate, 2 has none, and 3 and 4 share a plate and
             // fall just outside the axle range at either end.
             r.Implementos = {Implemento("ABC1D23"), Implemento(""), Implemento("XYZ9876", -1),
                              Implemento("XYZ9876", 32768)};
             r.Implementos[0].RNTRC = "1234567";
             r.Implementos[1].Renavam = "123456789012";
             // Eight digits here and eleven in the Renavam below fit exactly, so implement 3 is
             // reported for its axles alone.
             r.Implementos[2].RNTRC = "12345678";
             r.Implementos[2].Renavam = "12345678901";
         },
         {"Confira o RNTRC de oito dígitos do implemento 1.",
          "A placa ABC1D23 do implemento 1 já consta na composição.",
          "Confira a placa do implemento 2.", "Confira o Renavam do implemento 2.",
          "Confira a quantidade de eixos do implemento 3.",
          "Confira a quantidade de eixos do implemento 4.",
          "A placa XYZ9876 do implemento 4 já consta na composição."}},
        {"implemento com eixos no limite",
         [](TRascunhoCIOT& r) {
             // Both ends of the accepted range, 32767 and 0.
             r.Implementos = {Implemento("AAA0000", 32767), Implemento("BBB1111", 0)};
         },
         {}},
        {"motoristas",
         [](TRascunhoCIOT& r) {
             // The third driver repeats the first across a malformed entry, so the search covers
             // all earlier drivers, not just the previous one. The empty CPF of the fourth is
             // malformed but no repeat.
             r.Motoristas = {{"52998224725", "Ana", ""},
                             {"529.982.247-25", " ", ""},
                             {"52998224725", "Bia", "1"},
                             {"", "Caio", ""}};
         },
         {"Informe o CPF com 11 dígitos do motorista 2.", "Informe o nome do motorista 2.",
          "O CPF do motorista 3 já consta na operação.",
          "Informe o CPF com 11 dígitos do motorista 4."}},
        {"documentos transportados",
         [](TRascunhoCIOT& r) {
             // Document 1 is an NF-e with a CT-e key. Documents 2 and 3 have the right type but
             // reuse that key, so they are reported as repeats. Document 4 fails for its
             // lower-case type alone. The last two have 43 and 45 characters; the trailing line
             // break must not slip through the pattern.
             r.Documentos = {
                 Documento("NFE", Chave("57")),          Documento("CTE", Chave("57")),
                 Documento("CTE", Chave("57")),          Documento("nfe", Chave("55")),
                 Documento("NFE", Chave("55").left(43)), Documento("NFE", Chave("55") + "\n")};
         },
         {"Confira o tipo e a chave de acesso do documento 1.",
          "A chave do documento 2 já consta na operação.",
          "A chave do documento 3 já consta na operação.", "Selecione NF-e ou CT-e no documento 4.",
          "Confira a chave de acesso do documento 5.",
          "Confira a chave de acesso do documento 6."}},
        {"chave com cnpj alfanumerico",
         [](TRascunhoCIOT& r) {
             // Characters 7 to 18 are replaced by the CNPJ with letters: 6 + 12 + 26 keeps the
             // length at 44 and the model in its place.
             r.Documentos = {
                 Documento("NFE", QStringLiteral("352701") + "12ABC34501DE" + Chave("55").mid(18))};
         },
         {}},
        {"ceps",
         [](TRascunhoCIOT& r) {
             // A hyphen in one and a missing digit in the other: the form must be exactly eight
             // digits.
             r.CEPOrigem = "01310-100";
             r.CEPDestino = "0131010";
         },
         {"Informe o CEP de origem com oito dígitos.",
          "Informe o CEP de destino com oito dígitos."}},
        {"latitude 91 sem longitude",
         [](TRascunhoCIOT& r) { r.CoordenadasOrigem.Latitude = Angulo(91); },
         {"Informe latitude e longitude da origem em conjunto.",
          "A latitude da origem deve estar entre -90 e 90."}},
        {"coordenadas do destino",
         [](TRascunhoCIOT& r) {
             // The origin sits on the limits and passes; the destination goes just past them, with
             // both angles reported.
             r.CoordenadasOrigem = {Angulo(-90), Angulo(180)};
             r.CoordenadasDestino = {Angulo(-90.000001), Angulo(-180.5)};
         },
         {"A latitude do destino deve estar entre -90 e 90.",
          "A longitude do destino deve estar entre -180 e 180."}},
        {"longitude sem latitude",
         [](TRascunhoCIOT& r) { r.CoordenadasDestino.Longitude = Angulo(200); },
         {"Informe latitude e longitude do destino em conjunto.",
          "A longitude do destino deve estar entre -180 e 180."}},
        {"vale-pedagio no limite",
         [](TRascunhoCIOT& r) { r.ValePedagio = Valor("9999999999999,99"); },
         {}},
        {"vale-pedagio acima do limite",
         [](TRascunhoCIOT& r) { r.ValePedagio = Valor("10000000000000,00"); },
         {"Confira o valor do vale-pedágio."}},
        {"vale-pedagio negativo",
         [](TRascunhoCIOT& r) { r.ValePedagio = Valor("-0,01"); },
         {"Confira o valor do vale-pedágio."}},
        {"referencia sem meio",
         [](TRascunhoCIOT& r) { r.ReferenciaPagamento = "REF"; },
         {"Selecione o meio de pagamento para gravar a referência."}},
        {"meio sem favorecido",
         [](TRascunhoCIOT& r) {
             // With the method chosen, the reference is acceptable and the missing payee is the
             // one thing left to report.
             r.MeioPagamento = "PIX";
             r.ReferenciaPagamento = "REF";
         },
         {"Informe quem recebe o pagamento."}},
        {"textos longos",
         [](TRascunhoCIOT& r) {
             r.MeioPagamento = "PIX";
             r.DocumentoFavorecido = "52998224725";
             // One character over each limit; the next case uses 128 and 30 and passes.
             r.ReferenciaPagamento = QString(129, u'r');
             r.DocumentoViagemEFrete = QString(31, u'd');
         },
         {"Informe a referência do pagamento com até 128 caracteres.",
          "Informe o documento da viagem eFrete com até 30 caracteres."}},
        {"textos no limite",
         [](TRascunhoCIOT& r) {
             r.MeioPagamento = "PIX";
             r.DocumentoFavorecido = "52998224725";
             r.ReferenciaPagamento = QString(128, u'r');
             r.DocumentoViagemEFrete = QString(30, u'd');
         },
         {}},
        {"a prazo sem parcelas nem meio",
         [](TRascunhoCIOT& r) { r.PagamentoAPrazo = true; },
         {"Informe o meio do pagamento a prazo.", "Inclua ao menos uma parcela do frete."}},
        {"parcelas sem vencimento nem valor",
         [](TRascunhoCIOT& r) {
             r.PagamentoAPrazo = true;
             r.MeioPagamento = "PIX";
             r.DocumentoFavorecido = "52998224725";
             // The messages come grouped by installment, date before value, and not by kind of
             // fault. Zero and negative both count as missing.
             r.Parcelas = {{46400, Valor("10")}, {0, Valor("0")}, {-1, Valor("-1")}};
         },
         {"Informe o vencimento da parcela 2.", "Informe o valor positivo da parcela 2.",
          "Informe o vencimento da parcela 3.", "Informe o valor positivo da parcela 3."}},
        {"mil parcelas",
         [](TRascunhoCIOT& r) {
             r.PagamentoAPrazo = true;
             r.MeioPagamento = "PIX";
             r.DocumentoFavorecido = "52998224725";
             // One installment more than allowed, each otherwise correct.
             for (int i = 0; i < 1000; ++i)
                 r.Parcelas.append({46400.0 + i, Valor("1")});
             // Spoils the last one, to show that entries beyond the limit of 999 are still
             // checked: index 999 is reported as installment 1000.
             r.Parcelas[999].Valor = Currency();
         },
         {"Informe até 999 parcelas.", "Informe o valor positivo da parcela 1000."}},
        {"parcelas ignoradas a vista",
         [](TRascunhoCIOT& r) {
             // The draft is not marked as paid in installments, so a leftover entry without date
             // or value gives no message.
             r.Parcelas = {{0, Valor("0")}};
         },
         {}},
        {"valores negativos",
         [](TRascunhoCIOT& r) {
             r.ValorPagamento = Valor("-1");
             // The smallest negative step Currency holds. With the negative axles below it still
             // yields one message, because both belong to the same rule.
             r.Distancia = Valor("-0,0001");
             r.Eixos = -1;
         },
         {"Informe um valor de pagamento não negativo.",
          "Informe peso, distância, frete e eixos com valores não negativos."}},
        {"eixos negativos",
         [](TRascunhoCIOT& r) { r.Eixos = -1; },
         {"Informe peso, distância, frete e eixos com valores não negativos."}},
    };
}

TEST(RegrasRascunhoCIOT, MensagensNaOrdemDaFicha) {
    for (const TCaso& caso : Casos()) {
        TRascunhoCIOT r = RascunhoValido();
        caso.mudar(r);
        // The copy is taken after the edit, so the last check compares the draft just before and
        // just after validation and would expose any change to it.
        const TRascunhoCIOT antes = r;
        EXPECT_EQ(ValidarRascunhoCIOT(r), caso.esperado) << caso.nome;
        EXPECT_EQ(r, antes) << caso.nome;
    }
}

TEST(RegrasRascunhoCIOT, CamposIniciaisPendentes) {
    using C = TCampoInicialRascunhoCIOT;
    // A new draft has neither channel nor modality, and its unset dates are not pending.
    TRascunhoCIOT r;
    EXPECT_EQ(CamposIniciaisPendentesCIOT(r), QList<C>({C::ciCanal, C::ciModalidade}));
    // An end before the start adds the third field, after the other two.
    r.Inicio = 2;
    r.Fim = 1;
    EXPECT_EQ(CamposIniciaisPendentesCIOT(r),
              QList<C>({C::ciCanal, C::ciModalidade, C::ciFimPrevisto}));
    r.Configuracao = 3;
    r.Modalidade = kModalidadeTACAgregadoCIOT;
    // Equal to the start, which is accepted.
    r.Fim = 2;
    EXPECT_TRUE(CamposIniciaisPendentesCIOT(r).isEmpty());
    r.Fim = 0;  // an end not set is not pending
    EXPECT_TRUE(CamposIniciaisPendentesCIOT(r).isEmpty());
}

}  // namespace
}  // namespace transport
