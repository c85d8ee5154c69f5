/*
 * Pins, message by message, what the three channel validators answer for the same operation. Each
 * row of the table starts from a fresh base that every channel accepts, edits it through a lambda,
 * and lists the messages expected from ANTT, e-Frete and Pamcard, so one row shows where the
 * channels part ways. Whole lists are compared, so the order of the messages counts as much as
 * their text. A second test covers the document check and the caller's right to replace it.
 */
#include "transport/ciot/operacao/core/regras_declaracao_ciot.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "transport/ciot/operacao/core/testing/rascunhos_ciot_exemplo.h"

namespace transport {
namespace {

// Dereferences the parse result unchecked, so the text must be a number Currency can read, with a
// comma before the decimals, as in "1499,99".
Currency Valor(const char* texto) {
    return *Currency::Parse(QString::fromUtf8(texto));
}

// The declarant handed to the ANTT set in every row. Its check digits must be right, because the
// rows run with the default validator.
const QString kDeclarante = QStringLiteral("11222333000181");
const QString kContratante = QStringLiteral("11444777000161");
const QString kDestinatario = QStringLiteral("52998224725");

// One operation that every channel accepts, with the complements of each.
struct TBase {
    // The one draft goes to all three validators, so a change to it can alter three expected
    // lists; a change to a complement reaches its own channel alone.
    TRascunhoCIOT r;
    TComplementosDeclaracaoCIOT antt;
    TComplementosEFreteCIOT efrete;
    TComplementosPamcardCIOT pamcard;
};

// The "base" row proves that all three channels accept this unchanged. If it fails, the other rows
// lose their meaning, since each expects just the messages its own change causes.
TBase Base() {
    TBase b;
    // The installment rows need this sample's freight to be 1500, because 750 + 750 must match it.
    b.r = teste_operacao::RascunhoLotacaoExemplo();

    b.antt.Destinatario = kDestinatario;
    b.antt.TipoCarga = "5";
    b.antt.Banco = "001";
    b.antt.Agencia = "1234";
    b.antt.Conta = "12345-6";
    b.antt.ConfirmouPagamento = true;

    b.efrete.Matriz = kDeclarante;
    b.efrete.Integrador = "INTEGRADOR";
    b.efrete.Referencia = "REF1";
    b.efrete.DocumentoViagem = "DV1";
    b.efrete.Destinatario = kDestinatario;
    b.efrete.ReferenciaPagamento = "Q1";
    b.efrete.DataLiberacao = 46401;
    b.efrete.Banco = "001";
    b.efrete.Agencia = "1234";
    b.efrete.Conta = "12345";

    // Without the load type and the address's municipality.
    teste_operacao::PreencherComplementosPamcard(b.pamcard);
    // These assignments follow the helper, so they hold whatever it filled in. The base row then
    // shows that Pamcard accepts this draft without either value.
    b.pamcard.TipoCarga.clear();
    b.pamcard.MunicipioEndereco = 0;
    // Must equal the draft's contractor, or every row would gain the message expected in the last
    // one.
    b.pamcard.Matriz = kContratante;
    b.pamcard.Referencia = "123";
    return b;
}

// The compiler joins the adjacent literals, so the space that ends the first piece is part of the
// expected text.
const QString kZeroANTT = QStringLiteral(
    "O componente de envio da ANTT não representa coordenadas com zero. Use CEPs ou municípios "
    "para declarar esses pontos.");
const QString kZeroEFrete = QStringLiteral(
    "O componente de envio da eFrete não representa coordenadas com zero. Use CEPs ou "
    "municípios para declarar esses pontos.");
// Expected from ANTT and e-Frete when just one end has coordinates; Pamcard accepts such a draft.
const QString kUmPonto = QStringLiteral("Para declarar com coordenadas, informe origem e destino.");
const QString kRotaANTT = QStringLiteral("Confira os municípios e a distância do trecho.");
// One fault, such as a distance of 120,5 km, gives a different text in each channel, because each
// text names the fields that channel checks together.
const QString kRotaEFrete = QStringLiteral(
    "Confira as datas, os municípios, a distância em quilômetros inteiros, o peso da carga.");
const QString kRotaPamcard =
    QStringLiteral("Confira municípios, distância inteira, peso, datas e natureza da carga.");
const QString kFracionada =
    QStringLiteral("Informe os contratantes adicionais da carga fracionada.");

// The lambda edits the base in place; each list then holds the exact messages of its channel, in
// order. An empty list means the channel accepts the changed draft.
struct TCaso {
    const char* nome;
    std::function<void(TBase&)> mudar;
    QStringList antt;
    QStringList efrete;
    QStringList pamcard;
};

// Marks the angle as given, so A(0.0) is a real zero and not an absent coordinate.
TAnguloCIOT A(double v) {
    return {true, v};
}

// When a change breaks several rules of a channel, all its messages are listed, since the
// validators do not stop at the first. A new row should change as little as possible, or its lists
// will mix causes.
std::vector<TCaso> Casos() {
    return {
        {"base", [](TBase&) {}, {}, {}, {}},
        {"TAC agregado",
         [](TBase& b) {
             b.r.Modalidade = kModalidadeTACAgregadoCIOT;
             b.r.Contrato = "CONTRATO 1";
             // Pamcard accepts this modality once the contract is named and the exclusivity
             // confirmed; e-Frete refuses it whatever the other fields hold.
             b.pamcard.ExclusividadeConfirmada = true;
         },
         {},
         {"Selecione lotação ou carga fracionada para a eFrete."},
         {}},
        {"TAC agregado sem contrato nem exclusividade, com matriz alfanumerica",
         [](TBase& b) {
             b.r.Modalidade = kModalidadeTACAgregadoCIOT;
             b.r.Contrato = QString(31, u'c');
             // Zero stands for an end not set. The draft rules let it pass, so the complaint comes
             // from each channel's own date rule, worded three ways.
             b.r.Fim = 0;
             b.r.DocumentoContratante = "12ABC34501DE35";
             // Kept equal to the contractor, so that the refusal of letters in the CNPJ shows up
             // without the message about a contractor outside the Pamcard companies.
             b.pamcard.Matriz = "12ABC34501DE35";
         },
         // The official example of an alphanumeric CNPJ: valid for the ANTT set too.
         {"Confira as datas de início e fim."},
         {"Selecione lotação ou carga fracionada para a eFrete.", kRotaEFrete},
         {"Informe a referência do contrato e confirme a exclusividade do TAC agregado.",
          "O gerador Pamcard de TAC agregado exige CNPJs numéricos da matriz e da unidade.",
          "Confira a vigência do contrato TAC agregado."}},
        {"cinco eixos na tracao",
         [](TBase& b) { b.r.Eixos = 5; },
         {"Confira a placa da tração e informe entre dois e quatro eixos."},
         {},
         {}},
        {"120,5 km",
         [](TBase& b) { b.r.Distancia = Valor("120,5"); },
         {kRotaANTT},
         {kRotaEFrete},
         {kRotaPamcard}},
        {"120,5 km em TAC agregado",
         [](TBase& b) {
             b.r.Modalidade = kModalidadeTACAgregadoCIOT;
             b.r.Contrato = "C";
             b.pamcard.ExclusividadeConfirmada = true;
             // The same 120,5 km that Pamcard refuses for a full load passes here: its
             // whole-kilometre rule depends on the modality, while those of ANTT and e-Frete do
             // not.
             b.r.Distancia = Valor("120,5");
         },
         {kRotaANTT},
         {"Selecione lotação ou carga fracionada para a eFrete.", kRotaEFrete},
         {}},
        {"coordenadas com zero",
         [](TBase& b) {
             // Both ends are complete, so the zero latitude is the sole cause of the messages.
             // Zero is within the draft's range; it is the sending components of ANTT and e-Frete
             // that cannot carry it.
             b.r.CoordenadasOrigem = {A(0.0), A(-46.6)};
             b.r.CoordenadasDestino = {A(-22.9), A(-43.2)};
         },
         {kZeroANTT},
         {kZeroEFrete},
         {}},
        {"coordenadas so na origem",
         [](TBase& b) {
             b.r.CoordenadasOrigem = {A(-23.5), A(-46.6)};
         },
         {kUmPonto},
         {kUmPonto},
         {}},
        {"latitude sem longitude na origem",
         [](TBase& b) { b.r.CoordenadasOrigem.Latitude = A(-23.5); },
         {"Informe latitude e longitude da origem em conjunto.", kUmPonto, kZeroANTT},
         {"Informe latitude e longitude da origem em conjunto.", kUmPonto, kZeroEFrete},
         {"Informe latitude e longitude da origem em conjunto."}},
        {"referencia pamcard acima do inteiro",
         [](TBase& b) { b.pamcard.Referencia = "2147483648"; },
         {},
         {},
         {"Informe a referência numérica da operação Pamcard, entre 1 e 2147483647."}},
        {"referencia pamcard no limite",
         [](TBase& b) { b.pamcard.Referencia = "2147483647"; },
         {},
         {},
         {}},
        {"referencia pamcard com zero a esquerda",
         [](TBase& b) { b.pamcard.Referencia = "0123"; },
         {},
         {},
         {"Informe a referência numérica da operação Pamcard, entre 1 e 2147483647."}},
        {"telefone de nove digitos",
         [](TBase& b) { b.pamcard.Telefone = 933334444; },
         {},
         {},
         {"Confira nome, logradouro, número, bairro, CEP, DDD e telefone fixo do favorecido."}},
        {"parcelas um centavo abaixo do frete",
         [](TBase& b) {
             b.r.PagamentoAPrazo = true;
             // 750 + 749,99 = 1499,99, one cent under the freight of 1500, so the ANTT sum must
             // match exactly, with no tolerance.
             b.r.Parcelas = {{46410, Valor("750")}, {46440, Valor("749,99")}};
         },
         {"A soma das parcelas deve corresponder ao valor do frete."},
         {"Informe uma quitação à vista por conta corrente de valor igual ao frete."},
         {"Informe pagamento à vista por conta corrente com valor igual ao frete."}},
        {"parcelas iguais ao frete",
         [](TBase& b) {
             b.r.PagamentoAPrazo = true;
             // The sum is now 1500 and ANTT accepts it. The other two still refuse, because they
             // take no payment in installments at all.
             b.r.Parcelas = {{46410, Valor("750")}, {46440, Valor("750")}};
         },
         {},
         {"Informe uma quitação à vista por conta corrente de valor igual ao frete."},
         {"Informe pagamento à vista por conta corrente com valor igual ao frete."}},
        {"a vista diferente do frete",
         [](TBase& b) { b.r.ValorPagamento = Valor("1499,99"); },
         {"O pagamento à vista deve corresponder ao valor do frete."},
         {"Informe uma quitação à vista por conta corrente de valor igual ao frete."},
         {"Informe pagamento à vista por conta corrente com valor igual ao frete."}},
        {"outros so com confirmacao",
         [](TBase& b) {
             b.r.MeioPagamento = "OUTROS";
             // With bank, branch and account all empty, ANTT complains of the missing confirmation
             // alone: this method needs no account data.
             b.antt.Banco.clear();
             b.antt.Agencia.clear();
             b.antt.Conta.clear();
             b.antt.ConfirmouPagamento = false;
         },
         {"Confira e confirme os dados do pagamento."},
         {"Informe uma quitação à vista por conta corrente de valor igual ao frete."},
         {"Informe pagamento à vista por conta corrente com valor igual ao frete."}},
        {"pix",
         [](TBase& b) {
             // The spaces and lower case are deliberate: the Pix messages expected below show that
             // the method is recognised despite them. Base() sets no Pix key, hence the first
             // message.
             b.r.MeioPagamento = " pix ";
             // One character over the limit of 32, as the 51 below is one over 50.
             b.antt.IdentificadorPix = QString(33, u'i');
             b.antt.CodigoPagamento = QString(51, u'c');
         },
         {"Informe a chave Pix do favorecido com até 77 caracteres.",
          "Informe o identificador Pix com até 32 caracteres.",
          "Informe o código de pagamento com até 50 caracteres."},
         {"Informe uma quitação à vista por conta corrente de valor igual ao frete."},
         {"Informe pagamento à vista por conta corrente com valor igual ao frete."}},
        {"conta poupanca sem banco",
         [](TBase& b) {
             b.r.MeioPagamento = "Conta poupança";
             // Two digits where three are required, then a branch of 11 characters against a limit
             // of ten. The emptied account shows that the "up to 20" rule also refuses an empty
             // value.
             b.antt.Banco = "01";
             b.antt.Agencia = QString(11, u'1');
             b.antt.Conta.clear();
         },
         {"Informe o código da instituição financeira com três dígitos.",
          "Informe a agência com até dez caracteres.", "Informe a conta com até 20 caracteres."},
         {"Informe uma quitação à vista por conta corrente de valor igual ao frete."},
         {"Informe pagamento à vista por conta corrente com valor igual ao frete."}},
        {"meio desconhecido",
         [](TBase& b) { b.r.MeioPagamento = "BOLETO"; },
         {"Selecione um meio de pagamento disponível para a ANTT direta."},
         {"Informe uma quitação à vista por conta corrente de valor igual ao frete."},
         {"Informe pagamento à vista por conta corrente com valor igual ao frete."}},
        {"fracionada sem adicionais",
         [](TBase& b) { b.r.Modalidade = kModalidadeFracionadaCIOT; },
         {kFracionada},
         {kFracionada},
         {kFracionada}},
        {"fracionada com adicionais",
         [](TBase& b) {
             b.r.Modalidade = kModalidadeFracionadaCIOT;
             // The first document is kContratante with its last digit raised from 1 to 2. Its form
             // still fits the draft rules, so e-Frete and Pamcard let it pass and just ANTT, which
             // checks the digits, reports it.
             b.r.ContratantesAdicionais = {"11444777000162", "52998224725"};
         },
         {"Confira o CPF ou CNPJ do contratante adicional 1."},
         {},
         {}},
        {"lotacao com adicionais",
         [](TBase& b) { b.r.ContratantesAdicionais = {"52998224725"}; },
         {"A declaração de lotação exige um único contratante."},
         {},
         {}},
        {"rntrc de nove digitos e contratado de outra empresa",
         [](TBase& b) {
             b.r.RNTRC = "123456789";
             // ANTT wants the contracted carrier to be the declarant itself, and this is another
             // company. Its single message says nothing of the nine-digit RNTRC, while Pamcard's
             // one message covers both fields.
             b.r.DocumentoContratado = kContratante;
         },
         {"Neste cenário, informe a ETC declarante como transportadora contratada."},
         {},
         {"Confira o contratado, o RNTRC e o favorecido do pagamento."}},
        {"rascunho invalido e placa antiga",
         [](TBase& b) {
             b.r.Configuracao = 0;
             b.r.Placa = "ABC1234";
             // The lower-case plate fails in all three channels, but the missing configuration is
             // reported by just two: ANTT does not run the draft rules. The tractor plate ABC1234,
             // in the older layout, passes everywhere.
             b.r.Implementos = {{0, "abc1234", "", "", "", 2}};
         },
         {"Confira a placa e informe entre um e quatro eixos para o implemento 1."},
         {"Selecione a configuração do canal.", "Confira a placa do implemento 1."},
         {"Selecione a configuração do canal.", "Confira a placa do implemento 1."}},
        {"ceps incompletos",
         [](TBase& b) { b.r.CEPOrigem = "01310100"; },
         {"Informe os dois CEPs do trecho com oito dígitos ou mantenha ambos vazios."},
         {"Informe os dois CEPs do trecho com oito dígitos ou mantenha ambos vazios."},
         {}},
        {"natureza da carga de cinco digitos",
         [](TBase& b) { b.r.NaturezaCarga = "00001"; },
         {"Confira o código da natureza da carga da ANTT, o peso e o tipo da carga."},
         {},
         {kRotaPamcard}},
        {"tipo de carga nao numerico",
         [](TBase& b) { b.antt.TipoCarga = "x"; },
         {"Confira o código da natureza da carga da ANTT, o peso e o tipo da carga."},
         {},
         {}},
        {"sem motorista e sem tracao",
         [](TBase& b) {
             // ANTT and Pamcard ask for the tractor but not for a driver; e-Frete asks for both in
             // one message.
             b.r.Motoristas.clear();
             b.r.Placa.clear();
             b.r.Eixos = 0;
         },
         {"Confira a placa da tração e informe entre dois e quatro eixos."},
         {"Informe a tração e um motorista para a eFrete."},
         {"Confira placa e eixos da tração."}},
        {"motorista sem cnh",
         [](TBase& b) { b.r.Motoristas[0].CNH = "  "; },
         {},
         {"Informe a CNH do motorista."},
         {}},
        {"complementos eFrete vazios",
         [](TBase& b) {
             b.efrete = TComplementosEFreteCIOT();
             // Set after the reset, which would otherwise wipe it. The lower-case letters make it
             // no CNPJ, so e-Frete asks for the head office as if it were empty.
             b.efrete.Matriz = "12abc34501de35";
         },
         {},
         {"Informe o CNPJ da matriz eFrete.",
          "Informe o identificador do integrador e a referência da operação.",
          "Confira contratante, contratado, RNTRC e destinatário.",
          "Informe o documento da viagem.",
          "Informe referência, data de liberação, banco, agência e conta da quitação."},
         {}},
        {"contratante na unidade pamcard",
         [](TBase& b) {
             b.pamcard.Matriz = kDeclarante;
             // The contractor may match either company: here the head office differs and the unit
             // alone satisfies the rule.
             b.pamcard.Unidade = kContratante;
         },
         {},
         {},
         {}},
        {"pamcard com unidade invalida e contatos longos",
         [](TBase& b) {
             // Five groups of fields are broken at once, one message each, which also pins the
             // order of the Pamcard messages. The head office still matches the contractor, so no
             // sixth message appears.
             b.pamcard.Unidade = "123";
             b.pamcard.Bairro = QString(31, u'b');
             b.pamcard.CategoriaVeiculo = "1234";
             b.pamcard.TipoItemFrete = 1000;
             b.pamcard.Conta = QString(21, u'1');
         },
         {},
         {},
         {"Confira os CNPJs da matriz e da unidade Pamcard.",
          "Confira nome, logradouro, número, bairro, CEP, DDD e telefone fixo do favorecido.",
          "Confira a categoria da tração.",
          "Informe os códigos de frete e de pagamento do contrato Pamcard.",
          "Informe banco, agência e conta corrente do favorecido."}},
        {"contratante fora da matriz pamcard",
         [](TBase& b) { b.pamcard.Matriz = kDeclarante; },
         {},
         {},
         {"O contratante deve corresponder à matriz ou à unidade Pamcard."}},
    };
}

TEST(RegrasDeclaracaoCIOT, MensagensPorCanal) {
    for (const TCaso& caso : Casos()) {
        // Rebuilt for each row, so no edit leaks into the next one.
        TBase b = Base();
        caso.mudar(b);
        // EXPECT lets the loop go on after a mismatch, so one run shows every failing row; the
        // channel and the row's name identify it.
        EXPECT_EQ(ValidarDeclaracaoANTT(b.r, b.antt, kDeclarante), caso.antt)
            << "ANTT: " << caso.nome;
        EXPECT_EQ(ValidarDeclaracaoEFrete(b.r, b.efrete), caso.efrete) << "eFrete: " << caso.nome;
        EXPECT_EQ(ValidarDeclaracaoPamcard(b.r, b.pamcard), caso.pamcard)
            << "Pamcard: " << caso.nome;
    }
}

TEST(RegrasDeclaracaoCIOT, ValidadorDeDocumentos) {
    EXPECT_TRUE(DocumentoValidoCIOT("52998224725"));
    EXPECT_TRUE(DocumentoValidoCIOT("11222333000181"));
    // Punctuation is not stripped: the same CPF passes as bare digits and fails when formatted.
    EXPECT_FALSE(DocumentoValidoCIOT("529.982.247-25"));
    // Differs from the accepted CNPJ above in the last check digit alone.
    EXPECT_FALSE(DocumentoValidoCIOT("11222333000182"));
    EXPECT_FALSE(DocumentoValidoCIOT(""));
    // The validator given by the caller decides alone.
    TBase b = Base();
    // This text fits neither a CPF nor a CNPJ, so the empty result below shows that the ANTT set
    // applies no pattern of its own to the contractor when the given validator says yes.
    b.r.DocumentoContratante = "qualquer";
    EXPECT_TRUE(ValidarDeclaracaoANTT(b.r, b.antt, kDeclarante, [](const QString&) {
                    return true;
                }).isEmpty());
}

}  // namespace
}  // namespace transport
