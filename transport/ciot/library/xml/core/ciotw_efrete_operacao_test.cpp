/*
 * Checks the XML that an add-operation declaration of the eFrete layout is turned into, and the
 * alerts recorded on the way. The tests share one path: a fresh TEscrita is built, its
 * AdicionarOperacao is filled, Gerar is called with opAdicionar, and then the text or the
 * generator's alert list is examined. Two tests walk case tables whose entries carry a filling
 * function, one comparing with golden files and one looking for fragments. Two others walk the row
 * and party tables that TCIOTW_eFrete exposes, so that expectations follow those tables. Generator
 * options and declaration changes must be in place before Gerar, since the checks read what that
 * call produced.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>

#include "transport/ciot/library/xml/core/testing/ciotw_efrete_exemplo.h"

namespace transport::ciot {
namespace {

using namespace teste;

// One golden comparison. The filling function receives a declaration that no other case has
// touched.
struct TCasoGolden {
    // Names the golden to compare with and also labels the failure trace.
    const char* arquivo;
    std::function<void(TAdicionarOperacao&)> preencher;
    // Copied to Opcoes.IdentarXML before generation, so one filling can be checked both indented
    // and compact.
    bool identado;
};

// The first two entries use the same filling and differ only in indentation, so if just one of
// them fails, layout is the likely cause rather than the declared data.
const TCasoGolden kGoldens[] = {
    {"efrete_adicionar_lotacao.xml", PreencherComoCanal, true},
    {"efrete_adicionar_lotacao_compacto.xml", PreencherComoCanal, false},
    {"efrete_adicionar_fracionado.xml",
     [](TAdicionarOperacao& o) {
         PreencherComoCanal(o);
         // A Fracionado trip leaves out row 10, TipoEmbalagem, so the packaging is set to
         // undefined here. The two contracting parties added below cover both document lengths, 14
         // digits and 11 digits.
         o.TipoViagem = TpTipoViagem::Fracionado;
         o.TipoEmbalagem = tpTipoEmbalagem::teIndefinido;
         o.ContratantesCargaFracionada().New().CpfOuCnpj = "12345678000195";
         o.ContratantesCargaFracionada().New().CpfOuCnpj = "52998224725";
     },
     false},
    {"efrete_adicionar_completo.xml", PreencherTudo, true},
};

TEST(EscritaEFreteOperacao, GoldenDeclarations) {
    for (const auto& c : kGoldens) {
        SCOPED_TRACE(c.arquivo);
        TEscrita e;
        // Has to precede Gerar, which writes the text with the options in force at that moment.
        e.Gerador().Opcoes.IdentarXML = c.identado;
        c.preencher(e.ciot.AdicionarOperacao());
        // Dates against Len 10-10 and most Len 1-1 fields record length alerts.
        EXPECT_FALSE(e.Gerar(TpOperacao::opAdicionar));
        // A fatal failure inside the helper would only return from the helper. This macro makes it
        // end the test as well, so the remaining goldens are not compared after the first fatal
        // one.
        ASSERT_NO_FATAL_FAILURE(ConferirGolden(e, c.arquivo));
    }
}

// A text that only row n of the request writes.
const char* const kMarcas[] = {
    "",
    "<obj1:TipoViagem>",
    "<obj1:TipoPagamento>",
    "<adic:MatrizCNPJ>",
    "<adic:FilialCNPJ>",
    "<adic:IdOperacaoCliente>",
    "<adic:DataInicioViagem>",
    "<adic:DataFimViagem>",
    "<adic:CodigoNCMNaturezaCarga>",
    "<adic:PesoCarga>",
    "<adic:TipoEmbalagem>",
    "<adic:Viagens>",
    "<obj1:Impostos>",
    "<adic:Pagamentos>",
    "<adic:Contratado>",
    "<adic:Motorista>",
    "<obj1:Destinatario>",
    "<obj1:Contratante>",
    "<obj1:Subcontratante>",
    "<obj1:Consignatario>",
    "<obj1:TomadorServico>",
    "<obj1:Remetente>",
    "<obj1:ProprietarioCarga>",
    "<adic:Veiculos>",
    "<adic:CodigoIdentificacaoOperacaoPrincipal>",
    "<adic:ObservacoesAoTransportador>",
    "<adic:ObservacoesAoCredenciado>",
    "<adic:EntregaDocumentacao>",
    "<adic:QuantidadeSaques>",
    "<adic:QuantidadeTransferencias>",
    "<adic:ValorSaques>",
    "<adic:ValorTransferencias>",
    "<adic:CodigoTipoCarga>",
    "<adic:AltoDesempenho>",
    "<adic:ContratantesCargaFracionada>",
    "<adic:ComposicaoVeicular>",
    "<adic:RetornoVazio>",
};

// Ties the omission table to the real output: for each trip kind, LinhasOmitidas must return the
// listed rows, and the generated XML must lack exactly those rows and keep the others in ascending
// order.
TEST(EscritaEFreteOperacao, EachTripKindLeavesOutItsRows) {
    const struct {
        TpTipoViagem tipo;
        // Row numbers are 1-based and match the indexes of kMarcas, whose empty entry 0 is only a
        // filler. For Frota, 11 is Viagens, 12 Impostos, 16 Destinatario, and 18 to 20 are
        // Subcontratante, Consignatario and TomadorServico.
        QList<int> omitidas;
    } kCasos[] = {
        {TpTipoViagem::Padrao, {}},
        {TpTipoViagem::TAC_Agregado, {6, 8, 9, 10, 11, 32, 33, 34, 35, 36}},
        {TpTipoViagem::Frota, {11, 12, 16, 18, 19, 20}},
        {TpTipoViagem::Fracionado, {10}},
        {TpTipoViagem::Indefinido, {11}},
    };
    // Stops the test when the row count changes, because kMarcas and the loop bound of 36 would no
    // longer line up with the table. A new row needs a new marker at its own index.
    ASSERT_EQ(TCIOTW_eFrete::LinhasOperacao().size(), 36u);
    for (const auto& c : kCasos) {
        SCOPED_TRACE(TipoViagemToStr(c.tipo).toStdString());
        EXPECT_EQ(TCIOTW_eFrete::LinhasOmitidas(c.tipo), c.omitidas);
        TEscrita e;
        PreencherTudo(e.ciot.AdicionarOperacao());
        // Set after PreencherTudo so that the case's kind wins over whatever the filling chose.
        e.ciot.AdicionarOperacao().TipoViagem = c.tipo;
        e.Gerar(TpOperacao::opAdicionar);
        const QString xml = e.Xml();
        // Starting at -1 lets the first marker found pass the order check even at position 0.
        qsizetype anterior = -1;
        for (int linha = 1; linha <= 36; ++linha) {
            SCOPED_TRACE(linha);
            // The markers include the prefix and the closing bracket. Thus <obj1:TipoPagamento> is
            // not confused with the <obj2:TipoPagamento> of a trip or payment, nor
            // <obj1:Contratante> with a longer tag name.
            const qsizetype pos = xml.indexOf(QString::fromUtf8(kMarcas[linha]));
            // Checks both directions: an omitted row that appears fails, and so does an expected
            // row that is missing.
            EXPECT_EQ(pos < 0, c.omitidas.contains(linha));
            if (pos >= 0) {
                EXPECT_GT(pos, anterior);  // in the order of the rows
                // Advances only on rows that were found. With Fracionado, row 10 is absent, so row
                // 11 is compared with the position of row 9.
                anterior = pos;
            }
        }
    }
}

// An edge case on the channel's declaration: the texts the request holds, the ones it does not
// and texts with the number of times they occur.
struct TCasoBorda {
    const char* nome;
    std::function<void(TAdicionarOperacao&)> preencher;
    // Long fragments spanning neighbouring tags also pin order and adjacency: an extra element
    // between two of them would break the match.
    std::vector<const char*> presentes;
    // Usually bare element names without prefix or brackets, so an opening, closing or self-closed
    // tag under any prefix counts as a presence.
    std::vector<const char*> ausentes;
    std::vector<std::pair<const char*, int>> contagens;
};

// Gives a mutable reference to the first trip, so assignments change the declaration itself. The
// collection must already hold an item, which is why the channel's filling runs before a case's
// own.
TViagemCollectionItem& Viagem(TAdicionarOperacao& o) {
    return o.Viagens()[0];
}
// Same precondition as Viagem: at least one payment must exist before this is called.
TPagamentoCollectionItem& Pagamento(TAdicionarOperacao& o) {
    return o.Pagamentos()[0];
}

// Each entry states only its difference from the channel's declaration. An empty lambda means that
// the unchanged declaration is itself the case.
const TCasoBorda kBordas[] = {
    {"valores sem total da operacao",
     [](TAdicionarOperacao& o) { Viagem(o).Valores().TotalOperacao = 0; },
     {"<obj2:TipoPagamento>TransferenciaBancaria</obj2:TipoPagamento></adic:Viagens>"},
     {"Valores", "TotalViagem"},
     {}},
    {"outros creditos e debitos zerados ficam de fora",
     [](TAdicionarOperacao&) {},
     {"<obj2:Seguro>0.00</obj2:Seguro></obj2:Valores>"},
     {"OutrosCreditos", "OutrosDebitos"},
     {}},
    {"viagem sem notas", [](TAdicionarOperacao&) {}, {}, {"NotasFiscais"}, {}},
    {"viagem com duas notas",
     [](TAdicionarOperacao& o) {
         // Two invoices must share a single NotasFiscais group and produce one NotaFiscal each,
         // hence the expected counts of 1 and 2.
         PreencherNota(Viagem(o).NotasFiscais().New(), "1");
         PreencherNota(Viagem(o).NotasFiscais().New(), "2");
     },
     {},
     {},
     {{"<adic:NotasFiscais>", 1}, {"<adic:NotaFiscal>", 2}, {"<adic1:DiferencaDeFrete>", 2}}},
    {"diferenca de frete zerada",
     [](TAdicionarOperacao& o) { Viagem(o).NotasFiscais().New(); },
     {"<adic1:ToleranciaDePerdaDeMercadoria><adic1:Tipo>Nenhum</adic1:Tipo>"
      "<adic1:Valor>0.00</adic1:Valor></adic1:ToleranciaDePerdaDeMercadoria>"
      "<adic1:DiferencaDeFrete><obj2:Tipo>SemDiferenca</obj2:Tipo>"
      "<obj2:Base>QuantidadeDesembarque</obj2:Base>"
      "<obj2:Tolerancia><obj2:Tipo>Nenhum</obj2:Tipo><obj2:Valor>0.00</obj2:Valor>"
      "</obj2:Tolerancia><obj2:MargemGanho><obj2:Tipo>Nenhum</obj2:Tipo>"
      "<obj2:Valor>0.00</obj2:Valor></obj2:MargemGanho><obj2:MargemPerda>"
      "<obj2:Tipo>Nenhum</obj2:Tipo><obj2:Valor>0.00</obj2:Valor></obj2:MargemPerda>"
      "</adic1:DiferencaDeFrete></adic:NotaFiscal>"},
     {},
     {}},
    {"eFRETE com dados bancarios",
     [](TAdicionarOperacao& o) { Pagamento(o).TipoPagamento = TpTipoPagamento::eFRETE; },
     {"<obj2:TipoPagamento>eFRETE</obj2:TipoPagamento>"},
     {"InformacoesBancarias"},
     {}},
    {"transferencia sem banco, agencia e conta",
     [](TAdicionarOperacao& o) {
         // With bank, branch and account all empty the whole group disappears, although the
         // account type is not cleared here.
         TInformacoesBancarias& b = Pagamento(o).InformacoesBancarias();
         b.InstituicaoBancaria.clear();
         b.Agencia.clear();
         b.Conta.clear();
     },
     {},
     {"InformacoesBancarias"},
     {}},
    {"transferencia so com a conta",
     [](TAdicionarOperacao& o) {
         // Counterpart of the previous case: the account alone is enough to keep the group. The
         // empty bank and branch leave no tags, while the undefined account type is still written
         // as Indefinido.
         TInformacoesBancarias& b = Pagamento(o).InformacoesBancarias();
         b.InstituicaoBancaria.clear();
         b.Agencia.clear();
         b.TipoConta = tpTipoConta::tcIndefinido;
     },
     {"<obj2:InformacoesBancarias><obj2:Conta>56789-0</obj2:Conta>"
      "<obj2:TipoConta>Indefinido</obj2:TipoConta></obj2:InformacoesBancarias>"},
     {},
     {}},
    {"filial de abastecimento fora da frota",
     [](TAdicionarOperacao& o) { Pagamento(o).CnpjFilialAbastecimento = "12345678000276"; },
     {},
     {"CnpjFilialAbastecimento"},
     {}},
    {"frota sem filial de abastecimento",
     [](TAdicionarOperacao& o) { Pagamento(o).Categoria = TpTipoCategoriaPagamento::tcpFrota; },
     {"<obj2:Categoria>Frota</obj2:Categoria>"},
     {"CnpjFilialAbastecimento"},
     {}},
    {"frota com filial de abastecimento",
     [](TAdicionarOperacao& o) {
         // The branch CNPJ needs both conditions: category Frota and a value. The two cases before
         // this one supply just one of them each and expect no element.
         Pagamento(o).Categoria = TpTipoCategoriaPagamento::tcpFrota;
         Pagamento(o).CnpjFilialAbastecimento = "12345678000276";
     },
     {"</obj2:InformacoesBancarias><adic:CnpjFilialAbastecimento>12345678000276"
      "</adic:CnpjFilialAbastecimento></adic:Pagamentos>"},
     {},
     {}},
    {"destinatario em branco",
     [](TAdicionarOperacao& o) { o.Destinatario().CpfOuCnpj = "   "; },
     {"<obj1:Contratante>"},
     {"Destinatario"},
     {}},
    {"contratado em branco tem o grupo",
     [](TAdicionarOperacao& o) {
         // Three spaces still count as a document for Contratado, so the group appears with empty
         // elements, whereas the same three spaces drop Destinatario in the case above. Only a
         // truly empty string drops Contratado, as the next case shows.
         o.Contratado().CpfOuCnpj = "   ";
         o.Contratado().RNTRC.clear();
     },
     {"<adic:Contratado><adic:CpfOuCnpj/><adic:RNTRC/></adic:Contratado>"},
     {},
     {}},
    {"contratado vazio",
     [](TAdicionarOperacao& o) { o.Contratado().CpfOuCnpj.clear(); },
     {},
     {"Contratado"},
     {}},
    {"motorista sem documento",
     [](TAdicionarOperacao& o) {
         // Without the document the whole driver group goes, even with a phone number given. The
         // absent text 12345678901 is the CNH value, seen in the next case.
         o.Motorista().CpfOuCnpj.clear();
         o.Motorista().Celular().Numero = 987654321;
     },
     {},
     {"Motorista", "12345678901"},
     {}},
    {"celular negativo do motorista",
     [](TAdicionarOperacao& o) {
         o.Motorista().Celular().DDD = 11;
         // For the driver a negative number does not suppress the phone group. The expected text
         // stops right after the opening Numero tag, so what is written for -1 is left unpinned.
         o.Motorista().Celular().Numero = -1;
     },
     {"<adic:CNH>12345678901</adic:CNH><obj1:Celular><obj:DDD>11</obj:DDD><obj:Numero>"},
     {},
     {}},
    {"telefone negativo de uma parte",
     [](TAdicionarOperacao& o) {
         o.Destinatario().Telefones().Celular().DDD = 11;
         // Unlike the driver, a party with a negative number loses the Telefones group altogether,
         // in spite of the DDD of 11.
         o.Destinatario().Telefones().Celular().Numero = -1;
     },
     {},
     {"Telefones"},
     {}},
    {"DDD zero: sempre no destinatario, se informado no contratante",
     [](TAdicionarOperacao& o) {
         // The same number goes to both parties with no DDD set. Destinatario writes the DDD as 0
         // and Contratante leaves the element out.
         o.Destinatario().Telefones().Fixo().Numero = 33334444;
         o.Contratante().Telefones().Fixo().Numero = 33334444;
     },
     {"<adic:Telefones><obj:Fixo><obj:DDD>0</obj:DDD><obj:Numero>33334444</obj:Numero>"
      "</obj:Fixo></adic:Telefones><adic:ResponsavelPeloPagamento>false"
      "</adic:ResponsavelPeloPagamento></obj1:Destinatario>",
      "<adic:Telefones><obj:Fixo><obj:Numero>33334444</obj:Numero></obj:Fixo></adic:Telefones>"
      "<adic:ResponsavelPeloPagamento>false</adic:ResponsavelPeloPagamento></obj1:Contratante>"},
     {},
     {}},
    {"municipio de seis digitos: sete so no destinatario e no contratante",
     [](TAdicionarOperacao& o) {
         // The same six digits go to three parties: 530010 becomes 0530010 where the minimum is
         // seven digits and stays 530010 for Remetente.
         o.Destinatario().Endereco().CodigoMunicipio = 530010;
         o.Contratante().Endereco().CodigoMunicipio = 530010;
         o.Remetente().CpfOuCnpj = "66777888000105";
         o.Remetente().Endereco().CodigoMunicipio = 530010;
     },
     {"<obj1:Destinatario><adic:CpfOuCnpj>11222333000181</adic:CpfOuCnpj><adic:Endereco>"
      "<obj:CodigoMunicipio>0530010</obj:CodigoMunicipio></adic:Endereco>",
      "<obj1:Contratante><adic:CpfOuCnpj>12345678000195</adic:CpfOuCnpj><adic:Endereco>"
      "<obj:CodigoMunicipio>0530010</obj:CodigoMunicipio></adic:Endereco>",
      "<obj1:Remetente><adic:CpfOuCnpj>66777888000105</adic:CpfOuCnpj><adic:Endereco>"
      "<obj:CodigoMunicipio>530010</obj:CodigoMunicipio></adic:Endereco>"},
     {},
     {}},
    {"telefone de sete digitos em cada parte e no motorista",
     [](TAdicionarOperacao& o) {
         // Seven-digit numbers are padded to eight, so 9123456 becomes 09123456. The missing DDD
         // is written as 0 for the driver and Remetente but omitted for Contratante.
         o.Motorista().Celular().Numero = 9123456;
         o.Remetente().CpfOuCnpj = "66777888000105";
         o.Remetente().Telefones().Fax().Numero = 3334444;
         o.Contratante().Telefones().Celular().Numero = 9123456;
     },
     {"<obj1:Celular><obj:DDD>0</obj:DDD><obj:Numero>09123456</obj:Numero></obj1:Celular>",
      "<obj:Fax><obj:DDD>0</obj:DDD><obj:Numero>03334444</obj:Numero></obj:Fax>",
      "<obj:Celular><obj:Numero>09123456</obj:Numero></obj:Celular>"},
     {},
     {}},
    {"entrega da documentacao nenhuma",
     [](TAdicionarOperacao&) {},
     {},
     {"EntregaDocumentacao"},
     {}},
    {"entrega da documentacao ao cliente e booleanos",
     [](TAdicionarOperacao& o) {
         // The opposite of the case before, where the unchanged declaration writes no
         // EntregaDocumentacao. RetornoVazio is not set here, which shows that a false boolean is
         // written rather than omitted.
         o.EntregaDocumentacao = TpEntregaDocumentacao::edCliente;
         o.AltoDesempenho = true;
         o.Destinatario().ResponsavelPeloPagamento = true;
     },
     {"<adic:EntregaDocumentacao>Cliente</adic:EntregaDocumentacao>",
      "<adic:AltoDesempenho>true</adic:AltoDesempenho>",
      "<adic:ResponsavelPeloPagamento>true</adic:ResponsavelPeloPagamento></obj1:Destinatario>",
      "<adic:RetornoVazio>false</adic:RetornoVazio>"},
     {},
     {}},
    {"tres veiculos",
     [](TAdicionarOperacao& o) { o.Veiculos().New().SetPlaca("GHI7J89"); },
     {"<adic:Veiculos><adic1:Placa>GHI7J89</adic1:Placa></adic:Veiculos>"},
     {},
     {{"<adic:Veiculos>", 3}, {"<adic1:Placa>", 3}}},
};

TEST(EscritaEFreteOperacao, EdgeCasesOfTheDeclaration) {
    for (const auto& c : kBordas) {
        SCOPED_TRACE(c.nome);
        TEscrita e;
        PreencherComoCanal(e.ciot.AdicionarOperacao());
        // Must come after the channel's filling: cases edit the first trip or payment, which would
        // not exist yet, and a later filling could overwrite their changes.
        c.preencher(e.ciot.AdicionarOperacao());
        // The result is not checked because these cases judge only the text.
        e.Gerar(TpOperacao::opAdicionar);
        ConferirTextos(e.Xml(), c);
    }
}

TEST(EscritaEFreteOperacao, AlertsNameTheRowsIdentifiersAndDescriptions) {
    TEscrita e;
    // Puts identifier, tag and description at the front of each alert so they can be matched as
    // one string. A row without a description shows up as empty parentheses.
    e.Gerador().Opcoes.FormatoAlerta = "%ID% %TAG% (%DESCRICAO%) %MSG%";
    PreencherTudo(e.ciot.AdicionarOperacao());
    // Cleared after the complete filling to provoke the missing-value alert of AP04; the other
    // expected texts come from the filled data.
    e.ciot.AdicionarOperacao().MatrizCNPJ.clear();
    EXPECT_FALSE(e.Gerar(TpOperacao::opAdicionar));
    const QStringList& a = e.Gerador().ListaDeAlertas;
    // Each entry is a fragment, so some stop before the end of the message. Identifiers must be
    // spelled exactly as the writer does, including the zero in AP095.
    for (const char* esperado : {
             "AP04 adic:MatrizCNPJ () Nenhum valor informado",
             "AP06 adic:IdOperacaoCliente (Id / Chave primária da operação de transporte no "
             "sistema do Cliente.) Tamanho maior que o máximo permitido [OP1]",
             "AP07 adic:DataInicioViagem () Tamanho maior que o máximo permitido",
             "AP08 adic:DataFimViagem (Data prevista para o fim de viagem.) Tamanho maior",
             "AP17 adic:DocumentoViagem () Tamanho maior que o máximo permitido [V1]",
             "AP41 adic1:ValorTotal () Tamanho maior que o máximo permitido [1000]",
             "AP72 adic:IdPagamentoCliente (Identificador do pagamento no sistema do Cliente.)",
             "AP79 obj2:InstituicaoBancaria (Código de compensação da instituição bancária que "
             "será realizado o pagamento.)",
             "AP095 obj:Bairro ()",
             "AP115 adic:ResponsavelPeloPagamento (Informar se é o responsável pelo pagamento "
             "da Operação de Transporte. True = Sim. False = Não)",
             "AP65 obj2:IRRF (Valor destinado ao IRRF)",
             "AP135 obj1:RNTRC ()",
             "AP226 adic:CpfOuCnpj () Tamanho maior que o máximo permitido [77888999000106]",
             "AP259 adic:RetornoVazio ()",
         }) {
        // The literals contain accented letters, so they are decoded as UTF-8 before being
        // compared. The filter below matches substrings, and one matching alert is enough.
        const QString texto = QString::fromUtf8(esperado).trimmed();
        EXPECT_FALSE(a.filter(texto).isEmpty()) << esperado;
    }
    // The driver's document of eleven digits is within its bounds.
    EXPECT_TRUE(a.filter("AP89 ").isEmpty());
}

// Runs each party alone through the same checks and takes the expected differences from its own
// table row, so a wrong bound or identifier in the output shows up under that party's name.
TEST(EscritaEFreteOperacao, EachPartyRowWritesItsGroupIdentifiersAndBounds) {
    // Seven corresponds to rows 16 to 22 of the operation, Destinatario to ProprietarioCarga.
    ASSERT_EQ(TCIOTW_eFrete::Partes().size(), 7u);
    for (const auto& parte : TCIOTW_eFrete::Partes()) {
        SCOPED_TRACE(parte.grupo);
        TEscrita e;
        e.Gerador().Opcoes.FormatoAlerta = "%ID% %TAG% %MSG%";
        TAdicionarOperacao& o = e.ciot.AdicionarOperacao();
        // Padrao omits no rows. Frota, for instance, would drop four of the seven parties and
        // their groups could not be checked.
        o.TipoViagem = TpTipoViagem::Padrao;
        // Only this party, with a 15-character document and a 5-digit municipality.
        auto& p = const_cast<TPessoa&>(parte.pessoa(o));
        p.CpfOuCnpj = "123456789012345";
        p.Endereco().CodigoMunicipio = 12345;
        p.Telefones().Fixo().Numero = 1234567;
        p.RNTRC = "R";
        e.Gerar(TpOperacao::opAdicionar);
        const QString xml = e.Xml();
        const QString grupo = QString::fromUtf8(parte.grupo);
        // Exactly one opening and one closing tag: the group must be neither missing nor written
        // twice.
        EXPECT_EQ(xml.count("<obj1:" + grupo + ">"), 1);
        EXPECT_EQ(xml.count("</obj1:" + grupo + ">"), 1);
        const QStringList& a = e.Gerador().ListaDeAlertas;
        // The document is longer than the party's bound (14 or 1).
        EXPECT_EQ(a.filter(QString::fromUtf8(parte.idCpfOuCnpj) +
                           " adic:CpfOuCnpj Tamanho maior que o máximo permitido")
                      .size(),
                  1);
        // The municipality is padded to the party's minimum (7 or 1).
        const QString municipio = parte.formato.municipioMin == 7 ? "0012345" : "12345";
        // With a minimum of 7, 12345 gains two zeros and becomes 0012345; otherwise it is written
        // as it is.
        EXPECT_TRUE(xml.contains("<obj:CodigoMunicipio>" + municipio + "</obj:CodigoMunicipio>"));
        // The landline's number of seven digits is padded to eight; its DDD only when the
        // party's phone fields are always written.
        const QString ddd = parte.formato.ocorrenciasTelefone == 1 ? "<obj:DDD>0</obj:DDD>" : "";
        // Since Fixo and Numero are adjacent in the text when no DDD is expected, this also fails
        // if an unwanted DDD is written.
        EXPECT_TRUE(
            xml.contains("<obj:Fixo>" + ddd + "<obj:Numero>01234567</obj:Numero></obj:Fixo>"));
        // RNTRC must close the group when the party has an identifier for it. For a party with a
        // null identifier, the value R set above must not appear there.
        EXPECT_EQ(xml.contains("<obj1:RNTRC>R</obj1:RNTRC></obj1:" + grupo + ">"),
                  parte.idRNTRC != nullptr);
    }
}

}  // namespace
}  // namespace transport::ciot
