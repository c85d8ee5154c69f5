// The product of an item (prod) with its import declarations, export details, lots and the
// groups of particular goods: new vehicles, medicines, firearms, fuels, product identification.

#include <QDate>

#include "dfe/nfe/xml/core/nfe_xml_comum.h"
#include "dfe/nfe/xml/core/nfe_xml_writer.h"

#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/gtin.h"

namespace dfe::nfe {

using T = TFxTipoCampo;

namespace {

using escrita::Data;
using escrita::Digitos;
using escrita::kInvalido;
using escrita::Ocorrencias;
using escrita::Positivo;

// AjustarGTIN writes this text and ConferirGTIN accepts it without a check, so both must use the
// same constant. A different spelling in one of them would raise alerts on codes filled in here.
const QString kSemGTIN = QStringLiteral("SEM GTIN");
// Description attached to the alerts about too many NVE, DI, adi, detExport, rastro, med and arma
// entries.
const QString kNumeroItem = QStringLiteral("Numero do item");

}  // namespace

// Changes the given code in place, although the method is const. It keeps the issue day in
// emissaoVista_ and diaEmissao_, because it runs twice per item and the date is the same for the
// whole document. A changed dEmi or an invalid stored day forces a new conversion.
void TNFeXmlWriter::AjustarGTIN(QString& codigo) const {
    // "SEM GTIN" for documents issued after 1 December 2018, compared by day.
    if (emissaoVista_ != nfe_.Ide.dEmi || !diaEmissao_.isValid()) {
        // Only the calendar day is kept, so the hour of issue cannot affect the comparison below.
        diaEmissao_ = platform::base::TDateTimeToDateTime(nfe_.Ide.dEmi).date();
        emissaoVista_ = nfe_.Ide.dEmi;
    }
    const QDate& dia = diaEmissao_;
    // The limit itself is excluded: a note of 1 December 2018, at whatever hour, keeps its empty
    // code, and one of 2 December gets the text. Codes made of spaces count as empty, filled codes
    // are left alone, and layouts before 4.0 are not touched.
    if (Versao() >= 4.0 && codigo.trimmed().isEmpty() && dia > QDate(2018, 12, 1))
        codigo = kSemGTIN;
}

// Blank codes and the SEM GTIN text pass without a check; any other code goes to ValidarGTIN after
// trimming. A failure adds an alert, and the caller has already written the node.
void TNFeXmlWriter::ConferirGTIN(const char* id, const char* tag, const QString& codigo,
                                 const QString& descricao) {
    const QString c = codigo.trimmed();
    if (!c.isEmpty() && c != kSemGTIN && !platform::fxutil::ValidarGTIN(c))
        AdicionarAlerta(id, tag, kInvalido, descricao);
}

// Writes the product fields in layout order and then the groups for particular goods. It also
// updates the model: both GTINs and, in the test environment, the description of item 1. The
// builders for vehicle, fuel and identification return null when the item has no such data.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_prod(int index) {
    TDetCollectionItem& item = nfe_.Det.Items(index);
    TProd& p = item.Prod;
    const TIde& ide = nfe_.Ide;
    const double v = Versao();
    TNo no = ElementoSemPrefixo(QStringLiteral("prod"));
    TFxXmlNode* n = no.get();
    const auto add = [&](TNo filho) { Anexar(n, std::move(filho)); };

    // Both adjustments must come before the cEAN and cEANTrib nodes are built, because those nodes
    // and their checks read the adjusted values.
    AjustarGTIN(p.cEAN);
    AjustarGTIN(p.cEANTrib);
    // The test-environment notice replaces the description of the item numbered 1, going by the
    // stored number and not by the index. It applies to model 65 and to model 55 printed as
    // tiSimplificadoTipo2. The original text is overwritten in the model.
    if (p.nItem == 1 && ide.tpAmb == TFxTipoAmbiente::taHomologacao &&
        (ide.modelo == 65 ||
         (ide.modelo == 55 && ide.tpImp == TFxTipoImpressao::tiSimplificadoTipo2)))
        p.xProd =
            QStringLiteral("NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");

    add(AddNode(T::tcStr, "I02", "cProd", 1, 60, 1, p.cProd,
                QStringLiteral("Código do produto ou serviço")));
    const QString descEAN = QStringLiteral("Código de Barra do Item");
    // A minimum size of 0 with occurrence 1 describes a tag that is required but may be empty,
    // which is how a product without GTIN appears before the SEM GTIN rule applies.
    add(AddNode(T::tcStr, "I03", "cEAN", 0, 14, 1, p.cEAN, descEAN));
    ConferirGTIN("I03", "cEAN", p.cEAN, descEAN);
    add(AddNode(T::tcStr, "I03a", "cBarra", 3, 30, 0, p.cBarra,
                QStringLiteral("Código de Barras próprio ou de terceiros")));
    add(AddNode(T::tcStr, "I04", "xProd", 1, 120, 1, p.xProd,
                QStringLiteral("Descrição do Produto ou Serviço")));
    // Optional in layouts before 2.0 and required from then on.
    add(AddNode(T::tcStr, "I05", "NCM", 2, 8, v >= 2.0 ? 1 : 0, p.NCM,
                QStringLiteral("Código NCM")));
    // Each code is written and then checked, so an invalid one appears in the XML together with
    // its alert.
    for (int i = 0; i < p.NVE.Count(); ++i) {
        const QString& nve = p.NVE.Items(i).NVE;
        const QString desc = QStringLiteral("Nomenclatura de Valor Aduaneiro e Estatística");
        add(AddNode(T::tcStr, "I05a", "NVE", 6, 6, 0, nve, desc));
        if (!util::ValidarNVE(nve))
            AdicionarAlerta("I05a", "NVE", kInvalido, desc);
    }
    // As with the other limits in this method, the count is compared after the loop: nine codes
    // are all written and one alert is added.
    if (p.NVE.Count() > 8)
        AdicionarAlerta("I05a", "NVE", Ocorrencias(8), kNumeroItem);
    // The test for an empty CEST below uses the result of Digitos, not the raw field.
    const QString cest = Digitos(p.CEST);
    const QString descCEST = QStringLiteral("Código Identificador da Substitução Tributária");
    if (v >= 4.0) {
        // indEscala and CNPJFab depend on the CEST: without one they are left out even if the
        // model has them. Inside this branch the CEST is known to be filled, so it is declared
        // required.
        if (!cest.isEmpty()) {
            add(AddNode(T::tcStr, "I05c", "CEST", 7, 7, 1, cest, descCEST));
            add(AddNode(T::tcStr, "I05d", "indEscala", 1, 1, 0, IndEscalaToStr(p.indEscala),
                        QStringLiteral("Indicador de Escala de Produção")));
            add(AddNode(T::tcStr, "I05e", "CNPJFab", 14, 14, 0, p.CNPJFab,
                        QStringLiteral("CNPJ do Fabricante da Mercadoria")));
        }
        add(AddNode(T::tcStr, "I05f", "cBenef", 8, 10, 0, p.cBenef,
                    QStringLiteral("Código de Benefício Fiscal na UF aplicado ao item")));
        // The nodes are moved out of the returned list, which is discarded afterwards.
        for (TNo& cred : GerarGruposCredPresumido(p))
            add(std::move(cred));
    } else {
        // Older layouts know the CEST alone, as an optional field under another id; cBenef and the
        // presumed credits have no place there.
        add(AddNode(T::tcStr, "I05w", "CEST", 7, 7, 0, cest, descCEST));
    }
    add(AddNode(T::tcStr, "I06", "tpCredPresIBSZFM", 1, 1, 0,
                TpCredPresIBSZFMToStr(p.tpCredPresIBSZFM),
                QStringLiteral("Classificação de acordo com o art. 450, § 1º, da LC 214/25 para o "
                               "cálculo do crédito presumido na ZFM")));
    add(AddNode(T::tcStr, "I06", "EXTIPI", 2, 3, 0, p.EXTIPI, QStringLiteral("EX_TIPI")));
    add(AddNode(T::tcStr, "I07", "nDPI", 15, 15, 0, p.nDPI,
                QStringLiteral("Número do DPI - Demonstrativo de Produto Internado")));
    add(AddNode(T::tcEsp, "I08", "CFOP", 4, 4, 1, Digitos(p.CFOP), QStringLiteral("CFOP")));
    add(AddNode(T::tcStr, "I09", "uCom", 1, 6, 1, p.uCom, QStringLiteral("Unidade Comercial")));
    add(AddNode(T::tcDe4, "I10", "qCom", 0, 15, 1, Dec(p.qCom),
                QStringLiteral("Quantidade Comercial")));
    // The unit price goes in without Dec, and its format comes from FormatoValor10ou4 instead of a
    // fixed type, with room for 21 characters. vUnTrib below is handled the same way, so the two
    // prices stay consistent.
    add(AddNode(FormatoValor10ou4, "I10a", "vUnCom", 0, 21, 1, p.vUnCom,
                QStringLiteral("Valor Unitário de Comercialização")));
    add(AddNode(T::tcDe2, "I11", "vProd", 0, 15, 1, Dec(p.vProd),
                QStringLiteral("Valor Total Bruto dos Produtos ou Serviços")));
    add(AddNode(T::tcDe10, "I11", "vUnComLiq", 0, 15, 0, p.vUnComLiq,
                QStringLiteral("Valor Líquido Unitário do Produto ou Serviço (sem tributos)")));
    add(AddNode(T::tcDe2, "I11", "vProdLiq", 0, 15, 0, Dec(p.vProdLiq),
                QStringLiteral("Valor Líquido do Produto ou Serviço (sem tributos)")));
    const QString descEANTrib = QStringLiteral("Código de Barra do Item Tributação");
    // Written from the taxable-unit code, which AjustarGTIN handled separately from cEAN: one of
    // them can hold SEM GTIN while the other keeps a real code.
    add(AddNode(T::tcStr, "I12", "cEANTrib", 0, 14, 1, p.cEANTrib, descEANTrib));
    ConferirGTIN("I12", "cEANTrib", p.cEANTrib, descEANTrib);
    add(AddNode(T::tcStr, "I12a", "cBarraTrib", 3, 30, 0, p.cBarraTrib,
                QStringLiteral("Código de Barras próprio ou de terceiros (Tributação)")));
    add(AddNode(T::tcStr, "I13", "uTrib", 1, 6, 1, p.uTrib, QStringLiteral("Unidade Tributável")));
    add(AddNode(T::tcDe4, "I14", "qTrib", 0, 15, 1, Dec(p.qTrib),
                QStringLiteral("Quantidade Tributável")));
    add(AddNode(FormatoValor10ou4, "I14a", "vUnTrib", 0, 21, 1, p.vUnTrib,
                QStringLiteral("Valor unitário de Tributação")));
    add(AddNode(T::tcDe2, "I15", "vFrete", 0, 15, 0, Dec(p.vFrete),
                QStringLiteral("Valor Total do Frete")));
    add(AddNode(T::tcDe2, "I16", "vSeg", 0, 15, 0, Dec(p.vSeg),
                QStringLiteral("Valor Total do Seguro")));
    add(AddNode(T::tcDe2, "I17", "vDesc", 0, 15, 0, Dec(p.vDesc),
                QStringLiteral("Valor do desconto")));
    add(AddNode(T::tcDe2, "I17a", "vOutro", 0, 15, 0, Dec(p.vOutro),
                QStringLiteral("Outras Despesas Acessórias")));
    if (v >= 2.0)
        add(AddNode(T::tcStr, "I17b", "indTot", 1, 1, 1, IndicadorTotalToStr(p.IndTot),
                    QStringLiteral("Indicador de soma no total da NFe")));
    // The "none" value is filtered out here because the field is declared required once it is
    // written.
    if (v >= 4.0 && p.indBemMovelUsado != TindBemMovelUsado::ibmuNenhum)
        add(AddNode(T::tcStr, "I17c", "indBemMovelUsado", 1, 1, 1,
                    indBemMovelUsadoToStr(p.indBemMovelUsado),
                    QStringLiteral("Indicador de fornecimento de bem móvel usado")));
    add(AddNode(T::tcStr, "I17d", "cAtivSN", 2, 2, 0, cAtivSNToStr(p.cAtivSN),
                QStringLiteral("Código de atividade do Simples Nacional")));
    for (int i = 0; i < p.DI.Count(); ++i)
        add(Gerar_DI(p.DI.Items(i)));
    // 101 declarations would all be written, with one alert for the excess.
    if (p.DI.Count() > 100)
        AdicionarAlerta("I18", "DI", Ocorrencias(100), kNumeroItem);
    for (int i = 0; i < p.detExport.Count(); ++i)
        add(Gerar_detExport(p.detExport.Items(i)));
    if (p.detExport.Count() > 500)
        AdicionarAlerta("I50", "detExport", Ocorrencias(500), kNumeroItem);
    add(AddNode(T::tcStr, "I30", "xPed", 1, 15, 0, p.xPed, QStringLiteral("Pedido")));
    add(AddNode(T::tcStr, "I31", "nItemPed", 1, 6, 0, Digitos(p.nItemPed),
                QStringLiteral("Item do Pedido de Compra da DI – adição")));
    add(AddNode(T::tcStr, "I70", "nFCI", 36, 36, 0, p.nFCI,
                QStringLiteral("Número de Controle da FCI")));
    // From 4.0 the lots are groups of the product itself. In earlier layouts lot number, quantity
    // and dates travel inside med, as Gerar_med shows.
    if (v >= 4.0) {
        for (int i = 0; i < p.rastro.Count(); ++i)
            add(Gerar_rastro(p.rastro.Items(i)));
        if (p.rastro.Count() > 500)
            AdicionarAlerta("I80", "rastro", Ocorrencias(500), kNumeroItem);
    }
    add(Gerar_veicProd(p.veicProd));
    for (int i = 0; i < p.med.Count(); ++i)
        add(Gerar_med(p.med.Items(i)));
    // Before 4.0 med repeats once per lot, hence up to 500. From 4.0 the lots are in rastro and
    // one med is enough, so a second one raises the alert although it is written.
    const int limiteMed = v >= 4.0 ? 1 : 500;
    if (p.med.Count() > limiteMed)
        AdicionarAlerta("K01", "med", Ocorrencias(limiteMed), kNumeroItem);
    for (int i = 0; i < p.arma.Count(); ++i)
        add(Gerar_arma(p.arma.Items(i)));
    if (p.arma.Count() > 500)
        AdicionarAlerta("L01", "arma", Ocorrencias(500), kNumeroItem);
    add(Gerar_comb(p.comb));
    add(AddNode(T::tcStr, "L109", "nRECOPI", 20, 20, 0, p.nRECOPI,
                QStringLiteral("Número do RECOPI")));
    // The blank test keeps the ordinary item, which has no RECOPI number, from being reported as
    // invalid.
    if (!p.nRECOPI.trimmed().isEmpty() && !util::ValidarNRECOPI(p.nRECOPI))
        AdicionarAlerta("L109", "nRECOPI", kInvalido, QStringLiteral("Número do RECOPI"));
    add(Gerar_identProd(p.identProd));
    return no;
}

// One import declaration with its additions. The group is built for each entry of the collection
// without testing whether it is filled.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_DI(const TDICollectionItem& di) {
    const double v = Versao();
    TNo no = ElementoSemPrefixo(QStringLiteral("DI"));
    TFxXmlNode* n = no.get();
    const auto add = [&](TNo filho) { Anexar(n, std::move(filho)); };
    add(AddNode(T::tcStr, "I19", "nDI", 1, 15, 1, di.nDi,
                QStringLiteral("Numero do Documento de Importação DI/DSI/DA")));
    add(AddNode(T::tcDat, "I20", "dDI", 10, 10, 1, Data(di.dDi),
                QStringLiteral("Data de registro da DI/DSI/DA")));
    add(AddNode(T::tcStr, "I21", "xLocDesemb", 1, 60, 1, di.xLocDesemb,
                QStringLiteral("Local de Desembaraço")));
    const QString descUF = QStringLiteral("Sigla da UF onde ocorreu o Desembaraço Aduaneiro");
    add(AddNode(T::tcStr, "I22", "UFDesemb", 2, 2, 1, di.UFDesemb, descUF));
    ConferirUF("I22", "UFDesemb", di.UFDesemb, descUF);
    add(AddNode(T::tcDat, "I23", "dDesemb", 10, 10, 1, Data(di.dDesemb),
                QStringLiteral("Data do Desembaraço Aduaneiro")));
    // These fields go between the clearance date and the exporter, so the block cannot move to the
    // end of the method.
    if (v >= 3.0) {
        add(AddNode(T::tcStr, "I23a", "tpViaTransp", 2, 2, 1, TipoViaTranspToStr(di.tpViaTransp),
                    QStringLiteral("Via de Transporte Internacional")));
        // The AFRMM value is required for sea transport and optional for other routes. With
        // tvMaritima a value of zero therefore still belongs in the XML.
        add(AddNode(T::tcDe2, "I23b", "vAFRMM", 0, 15,
                    di.tpViaTransp == TTipoViaTransp::tvMaritima ? 1 : 0, Dec(di.vAFRMM),
                    QStringLiteral("Valor da AFRMM")));
        add(AddNode(T::tcStr, "I23c", "tpIntermedio", 1, 1, 1, TipoIntermedioToStr(di.tpIntermedio),
                    QStringLiteral("Forma de Importação")));
        add(AddNodeCNPJCPF("I23d", "I23d1", di.CNPJ, false, true));
        add(AddNode(T::tcStr, "I23e", "UFTerceiro", 2, 2, 0, di.UFTerceiro,
                    QStringLiteral("Sigla da UF")));
        // The third party's state is optional and checked only when given, whereas UFDesemb above
        // is required and checked each time.
        if (!di.UFTerceiro.isEmpty())
            ConferirUF("I23e", "UFTerceiro", di.UFTerceiro, QStringLiteral("Sigla da UF"));
    }
    add(AddNode(T::tcStr, "I24", "cExportador", 1, 60, 1, di.cExportador,
                QStringLiteral("Código do exportador")));
    // Each addition is completed in its own node g and then moved under the DI. gn points into
    // that node and is valid for this pass of the loop.
    for (int i = 0; i < di.adi.Count(); ++i) {
        const TAdiCollectionItem& a = di.adi.Items(i);
        TNo g = ElementoSemPrefixo(QStringLiteral("adi"));
        TFxXmlNode* gn = g.get();
        Anexar(gn, AddNode(T::tcInt, "I26", "nAdicao", 1, 3, 0, a.nAdicao,
                           QStringLiteral("Numero da Adição")));
        Anexar(gn, AddNode(T::tcInt, "I27", "nSeqAdic", 1, 3, 1, a.nSeqAdi,
                           QStringLiteral("Numero seqüencial do item dentro da adição")));
        Anexar(gn, AddNode(T::tcStr, "I28", "cFabricante", 1, 60, 1, a.cFabricante,
                           QStringLiteral("Fabricante")));
        Anexar(gn, AddNode(T::tcDe2, "I29", "vDescDI", 0, 15, 0, Dec(a.vDescDI),
                           QStringLiteral("Valor do desconto do item da DI – adição")));
        const QString descDraw = QStringLiteral("Número do Drawback");
        Anexar(gn, AddNode(T::tcStr, "I29a", "nDraw", 9, 20, 0, a.nDraw, descDraw));
        // The drawback number is optional, so the format check waits for a non-blank value.
        if (!a.nDraw.trimmed().isEmpty() && !util::ValidarNumeroDrawback(a.nDraw))
            AdicionarAlerta("I29a", "nDraw", kInvalido, descDraw);
        add(std::move(g));
    }
    if (di.adi.Count() > 999)
        AdicionarAlerta("I25", "adi", Ocorrencias(999), kNumeroItem);
    return no;
}

// Always returns a detExport node, which may hold just the drawback number or be without children.
// The inner exportInd group depends on the registration number and the access key.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_detExport(const TdetExportCollectionItem& d) {
    TNo no = ElementoSemPrefixo(QStringLiteral("detExport"));
    const QString descDraw = QStringLiteral("Número do Drawback");
    Anexar(no.get(), AddNode(T::tcStr, "I51", "nDraw", 9, 20, 0, d.nDraw, descDraw));
    if (!d.nDraw.trimmed().isEmpty() && !util::ValidarNumeroDrawback(d.nDraw))
        AdicionarAlerta("I51", "nDraw", kInvalido, descDraw);
    // One of the two is enough to open exportInd. Its three fields are then declared required, so
    // an export with nRE and no chNFe still gets a chNFe field and the checks on both.
    if (d.nRE.isEmpty() && d.chNFe.isEmpty())
        return no;
    TNo ind = ElementoSemPrefixo(QStringLiteral("exportInd"));
    TFxXmlNode* n = ind.get();
    const QString descRE = QStringLiteral("Número do Registro de Exportação");
    Anexar(n, AddNode(T::tcStr, "I53", "nRE", 0, 12, 1, d.nRE, descRE));
    if (!util::ValidarNumeroRE(d.nRE))
        AdicionarAlerta("I53", "nRE", kInvalido, descRE);
    const QString descChave = QStringLiteral("Chave de acesso das NF-e referenciadas");
    // The field takes the 44-character key that ExtrairChaveDoId obtains from the stored value,
    // not the stored text itself.
    Anexar(n, AddNode(T::tcStr, "I54", "chNFe", 44, 44, 1, util::ExtrairChaveDoId(d.chNFe),
                      descChave));
    if (!util::ValidarChaveAcesso(d.chNFe))
        AdicionarAlerta("I54", "chNFe", kInvalido, descChave);
    Anexar(n, AddNode(T::tcDe4, "I55", "qExport", 0, 15, 1, Dec(d.qExport),
                      QStringLiteral("Qtde Exportada")));
    Anexar(no.get(), std::move(ind));
    return no;
}

// Lot fields for the layouts from 4.0 on, called from Gerar_prod. All are required except the
// aggregation code, and the quantity uses the three-decimal format.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_rastro(const TRastroCollectionItem& r) {
    TNo no = ElementoSemPrefixo(QStringLiteral("rastro"));
    TFxXmlNode* n = no.get();
    Anexar(n, AddNode(T::tcStr, "I81", "nLote", 1, 20, 1, r.nLote,
                      QStringLiteral("Número do Lote do medicamento")));
    Anexar(n, AddNode(T::tcDe3, "I82", "qLote", 0, 11, 1, Dec(r.qLote),
                      QStringLiteral("Quantidade de produto no Lote do medicamento")));
    Anexar(n, AddNode(T::tcDat, "I83", "dFab", 10, 10, 1, Data(r.dFab),
                      QStringLiteral("Data de fabricação")));
    Anexar(n, AddNode(T::tcDat, "I84", "dVal", 10, 10, 1, Data(r.dVal),
                      QStringLiteral("Data de validade")));
    Anexar(n, AddNode(T::tcStr, "I85", "cAgreg", 1, 20, 0, r.cAgreg,
                      QStringLiteral("Código de Agregação")));
    return no;
}

// The chassis number tells whether the item is a vehicle: blank means null, and any other vehicle
// data are ignored. With a chassis, every field below is declared required.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_veicProd(const TveicProd& c) {
    if (c.chassi.trimmed().isEmpty())
        return nullptr;
    const bool v2 = Versao() >= 2.0;
    TNo no = ElementoSemPrefixo(QStringLiteral("veicProd"));
    TFxXmlNode* n = no.get();
    // Both helpers fix the occurrence at 1. The descriptions arrive as plain char literals with
    // accented letters and are decoded as UTF-8, so the source file has to keep that encoding.
    const auto str = [&](const char* id, const char* tag, int min, int max, const QString& valor,
                         const char* descricao) {
        Anexar(n, AddNode(T::tcStr, id, tag, min, max, 1, valor, QString::fromUtf8(descricao)));
    };
    const auto inteiro = [&](const char* id, const char* tag, int min, int max, int valor,
                             const char* descricao) {
        Anexar(n, AddNode(T::tcInt, id, tag, min, max, 1, valor, QString::fromUtf8(descricao)));
    };
    str("J02", "tpOp", 1, 1, TipoOperacaoToStr(c.tpOP), "Tipo da operação");
    str("J03", "chassi", 17, 17, c.chassi, "Número do chassi");
    str("J04", "cCor", 1, 4, c.cCor, "Cor do Veículo");
    str("J05", "xCor", 1, 40, c.xCor, "Descrição da Cor");
    str("J06", "pot", 1, 4, c.pot, "Potência Motor");
    // The same value and id under a version-dependent tag: cilin from 2.0 and CM3 before. CMT and
    // CMKG below follow the same rule.
    str("J07", v2 ? "cilin" : "CM3", 4, 4, c.Cilin, "Cilindradas");
    str("J08", "pesoL", 0, 9, c.pesoL, "Peso Líquido (em toneladas)");
    str("J09", "pesoB", 0, 9, c.pesoB, "Peso Bruto (em toneladas)");
    str("J10", "nSerie", 0, 9, c.nSerie, "Número de série");
    str("J11", "tpComb", 1, 2, c.tpComb, "Tipo de combustível");
    str("J12", "nMotor", 0, 21, c.nMotor, "Número de Motor");
    str("J13", v2 ? "CMT" : "CMKG", 9, 9, c.CMT, "Capacidade Máxima de Tração");
    str("J14", "dist", 0, 4, c.dist, "Distância entre os eixos");
    inteiro("J16", "anoMod", 0, 4, c.anoMod, "Ano do Modelo de Fabricação");
    inteiro("J17", "anoFab", 0, 4, c.anoFab, "Ano de Fabricação");
    str("J18", "tpPint", 0, 1, c.tpPint, "Tipo de Pintura");
    inteiro("J19", "tpVeic", 0, 2, c.tpVeic, "Tipo de Veículo");
    inteiro("J20", "espVeic", 0, 1, c.espVeic, "Espécie de veículo");
    str("J21", "VIN", 0, 1, c.VIN, "Condição do VIN");
    str("J22", "condVeic", 0, 1, CondicaoVeiculoToStr(c.condVeic), "Condições do Veículo");
    str("J23", "cMod", 0, 6, c.cMod, "Modelo do Veículo");
    // Three fields added by layout 2.0. They close the group, so older layouts simply end at cMod.
    if (v2) {
        str("J24", "cCorDENATRAN", 0, 2, c.cCorDENATRAN, "Código da Cor DENATRAN");
        inteiro("J25", "lota", 1, 3, c.lota, "Indicador de lotação");
        inteiro("J26", "tpRest", 1, 1, c.tpRest, "Restrição");
    }
    return no;
}

// Two layouts share the tag med. From 4.0 it identifies the medicine by its ANVISA code; before
// that it describes a lot. The maximum price closes both, which is why it stands after the branch.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_med(const TMedCollectionItem& m) {
    TNo no = ElementoSemPrefixo(QStringLiteral("med"));
    TFxXmlNode* n = no.get();
    if (Versao() >= 4.0) {
        Anexar(n, AddNode(T::tcStr, "K01a", "cProdANVISA", 6, 13, 1, m.cProdANVISA,
                          QStringLiteral("Código de Produto da ANVISA")));
        // The exemption reason is optional and complements cProdANVISA, which is required.
        Anexar(n, AddNode(T::tcStr, "K01b", "xMotivoIsencao", 1, 255, 0, m.xMotivoIsencao,
                          QStringLiteral("Código de Produto da ANVISA")));
    } else {
        Anexar(n, AddNode(T::tcStr, "K02", "nLote", 1, 20, 1, m.nLote,
                          QStringLiteral("Número do Lote do medicamento")));
        Anexar(n, AddNode(T::tcDe3, "K03", "qLote", 0, 11, 1, Dec(m.qLote),
                          QStringLiteral("Quantidade de produto no Lote do medicamento")));
        Anexar(n, AddNode(T::tcDat, "K04", "dFab", 10, 10, 1, Data(m.dFab),
                          QStringLiteral("Data de fabricação")));
        Anexar(n, AddNode(T::tcDat, "K05", "dVal", 10, 10, 1, Data(m.dVal),
                          QStringLiteral("Data de validade")));
    }
    Anexar(n, AddNode(T::tcDe2, "K06", "vPMC", 0, 15, 1, Dec(m.vPMC),
                      QStringLiteral("Preço Máximo ao Consumidor")));
    return no;
}

// Each entry of the arma collection yields a group with four required fields. No entry is skipped
// for being empty, so the collection must hold real weapons only.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_arma(const TArmaCollectionItem& a) {
    TNo no = ElementoSemPrefixo(QStringLiteral("arma"));
    TFxXmlNode* n = no.get();
    Anexar(n, AddNode(T::tcStr, "L02", "tpArma", 1, 1, 1, TipoArmaToStr(a.tpArma),
                      QStringLiteral("Indicador do tipo de arma de fogo")));
    Anexar(n, AddNode(T::tcStr, "L03", "nSerie", 1, 15, 1, a.nSerie,
                      QStringLiteral("Número de série")));
    Anexar(n, AddNode(T::tcStr, "L04", "nCano", 1, 15, 1, a.nCano,
                      QStringLiteral("Numero de série do cano")));
    Anexar(n, AddNode(T::tcStr, "L05", "descr", 1, 256, 1, a.descr,
                      QStringLiteral("Descrição completa")));
    return no;
}

// cProdANP marks the item as fuel; below 1 there is no group. The rest runs in three steps:
// product data by version, optional CODIF and qTemp, then one of two endings, chosen by the
// version and the old ICMS amounts.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_comb(const TComb& c) {
    if (c.cProdANP < 1)
        return nullptr;
    const double v = Versao();
    TNo no = ElementoSemPrefixo(QStringLiteral("comb"));
    TFxXmlNode* n = no.get();
    const auto add = [&](TNo filho) { Anexar(n, std::move(filho)); };
    add(AddNode(T::tcInt, "L102", "cProdANP", 9, 9, 1, c.cProdANP,
                QStringLiteral("Código do produto ANP")));
    // The natural gas percentage belongs to layouts before 4.0. From 4.0 its place is taken by the
    // ANP description, which is required.
    if (v < 4.0) {
        add(AddNode(T::tcDe4, "L102a", "pMixGN", 0, 6, 0, Dec(c.pMixGN),
                    QStringLiteral("Percentual de Gás Natural")));
    } else {
        add(AddNode(T::tcStr, "LA03", "descANP", 2, 95, 1, c.descANP,
                    QStringLiteral("Descrição do produto conforme ANP")));
        // This one product code brings the three shares and vPart. For other codes they are left
        // out even when filled.
        if (c.cProdANP == 210203001) {
            // A share of exactly 100 is written with two decimals, as an optional field.
            const Currency cem = *Currency::Parse(QStringLiteral("100"));
            const auto percentual = [&](const char* id, const char* tag, Currency valor,
                                        const QString& descricao) {
                // A share of 62.5 is written as 62.5000, seven characters, which is the full
                // width. 100.0000 would take eight, while 100.00 takes six and fits.
                if (valor == cem)
                    add(AddNode(T::tcDe2, id, tag, 1, 7, 0, Dec(valor), descricao));
                else
                    add(AddNode(T::tcDe4, id, tag, 1, 7, 1, Dec(valor), descricao));
            };
            percentual("LA03a", "pGLP", c.pGLP,
                       QStringLiteral("Percentual do GLP derivado do petróleo no produto GLP"));
            percentual("LA03b", "pGNn", c.pGNn,
                       QStringLiteral("Percentual de Gás Natural Nacional – GLGNn para o produto "
                                      "GLP"));
            percentual("LA03c", "pGNi", c.pGNi,
                       QStringLiteral("Percentual de Gás Natural Importado – GLGNi para o "
                                      "produto GLP"));
            add(AddNode(T::tcDe2, "LA03d", "vPart", 1, 15, 0, Dec(c.vPart),
                        QStringLiteral("Valor de partida")));
        }
    }
    // CODIF is left out when blank; once present it is declared required.
    if (!c.CODIF.trimmed().isEmpty())
        add(AddNode(T::tcEsp, "L103", "CODIF", 0, 21, 1, c.CODIF,
                    QStringLiteral("Código de autorização / registro do CODIF")));
    // The test is for difference from zero, so a negative quantity is written as well.
    if (c.qTemp != Currency())
        add(AddNode(T::tcDe4, "L104", "qTemp", 1, 16, 1, Dec(c.qTemp),
                    QStringLiteral("Quantidade de combustível faturada à temperatura ambiente.")));

    const TCIDE& cide = c.CIDE;
    // A lambda because CIDE has two possible positions: after UFCons in the current ending and
    // before ICMSComb in the old one. Each path calls it once. One positive amount is enough, and
    // then all three fields are written.
    const auto gerarCIDE = [&]() {
        if (!Positivo(cide.qBCProd) && !Positivo(cide.vAliqProd) && !Positivo(cide.vCIDE))
            return;
        TNo g = ElementoSemPrefixo(QStringLiteral("CIDE"));
        Anexar(g.get(), AddNode(T::tcDe4, "L106", "qBCProd", 1, 16, 1, Dec(cide.qBCProd),
                                QStringLiteral("BC da CIDE")));
        Anexar(g.get(), AddNode(T::tcDe4, "L107", "vAliqProd", 1, 15, 1, Dec(cide.vAliqProd),
                                QStringLiteral("Valor da alíquota (em reais)")));
        Anexar(g.get(), AddNode(T::tcDe2, "L108", "vCIDE", 1, 15, 1, Dec(cide.vCIDE),
                                QStringLiteral("Valor da CIDE")));
        add(std::move(g));
    };
    const QString descUFCons = QStringLiteral("Sigla da UF de consumo");
    const TICMSComb& ic = c.ICMS;
    const TICMSInter& ii = c.ICMSInter;
    const TICMSCons& ico = c.ICMSCons;
    // True when at least one of eight amounts from ICMSComb, ICMSInter or ICMSCons is positive. It
    // matters only below version 2.0.
    const bool icmsAntigo = Positivo(ic.vBCICMS) || Positivo(ic.vICMS) || Positivo(ic.vBCICMSST) ||
                            Positivo(ic.vICMSST) || Positivo(ii.vBCICMSSTDest) ||
                            Positivo(ii.vICMSSTDest) || Positivo(ico.vBCICMSSTCons) ||
                            Positivo(ico.vICMSSTCons);
    // From 2.0 on this ending is taken whatever the ICMS amounts hold. In version 1.10, a vICMS of
    // 5 leads to the old ending, and with all eight amounts at zero this one is used.
    if (v >= 2.0 || !icmsAntigo) {
        add(AddNode(T::tcStr, "L120", "UFCons", 2, 2, 1, c.UFcons, descUFCons));
        ConferirUF("L120", "UFcons", c.UFcons, descUFCons);
        gerarCIDE();
        const Tencerrante& e = c.encerrante;
        // The pump readings depend on the nozzle number: 0 means no group. With a nozzle, the tank
        // and both readings are required, and the pump number is optional.
        if (e.nBico > 0) {
            TNo g = ElementoSemPrefixo(QStringLiteral("encerrante"));
            TFxXmlNode* gn = g.get();
            Anexar(gn, AddNode(T::tcInt, "LA12", "nBico", 1, 3, 1, e.nBico,
                               QStringLiteral("Número de identificação do bico")));
            Anexar(gn, AddNode(T::tcInt, "LA13", "nBomba", 1, 3, 0, e.nBomba,
                               QStringLiteral("Número de identificação da bomba")));
            Anexar(gn, AddNode(T::tcInt, "LA14", "nTanque", 1, 3, 1, e.nTanque,
                               QStringLiteral("Número de identificação do tanque")));
            Anexar(gn, AddNode(T::tcDe3, "LA15", "vEncIni", 1, 15, 1, Dec(e.vEncIni),
                               QStringLiteral("Valor do Encerrante no início do abastecimento")));
            Anexar(gn, AddNode(T::tcDe3, "LA16", "vEncFin", 1, 15, 1, Dec(e.vEncFin),
                               QStringLiteral("Valor do Encerrante no final do abastecimento")));
            add(std::move(g));
        }
        add(AddNode(T::tcDe4, "LA17", "pBio", 1, 7, 0, Dec(c.pBio),
                    QStringLiteral("Percentual do índice de mistura do Biodiesel")));
        // One origComb per origin of the fuel, in collection order. The shares are written as
        // stored; nothing here checks that they add up to 100.
        for (int i = 0; i < c.origComb.Count(); ++i) {
            const TorigCombCollectionItem& o = c.origComb.Items(i);
            TNo g = ElementoSemPrefixo(QStringLiteral("origComb"));
            Anexar(g.get(),
                   AddNode(T::tcStr, "LA19", "indImport", 1, 1, 1, indImportToStr(o.indImport)));
            Anexar(g.get(), AddNode(T::tcInt, "LA20", "cUFOrig", 2, 2, 1, o.cUFOrig));
            Anexar(g.get(), AddNode(T::tcDe4, "LA21", "pOrig", 1, 7, 1, Dec(o.pOrig)));
            add(std::move(g));
        }
        if (c.origComb.Count() > 30)
            AdicionarAlerta("LA18", "origComb", Ocorrencias(30));
        // Ends the method for this layout, so the three ICMS groups below are out of reach and
        // their amounts are not written.
        return no;
    }
    // Old ending, reached below version 2.0 with at least one ICMS amount. The consumption state
    // is not written directly here; it belongs to ICMSCons.
    gerarCIDE();
    // Written without a test of its own: if the amount that led here belongs to ICMSInter or
    // ICMSCons, this group still appears with zeros.
    TNo g = ElementoSemPrefixo(QStringLiteral("ICMSComb"));
    Anexar(g.get(), AddNode(T::tcDe2, "L110", "vBCICMS", 1, 15, 1, Dec(ic.vBCICMS),
                            QStringLiteral("BC do ICMS")));
    Anexar(g.get(), AddNode(T::tcDe2, "L111", "vICMS", 1, 15, 1, Dec(ic.vICMS),
                            QStringLiteral("Valor do ICMS")));
    Anexar(g.get(), AddNode(T::tcDe2, "L112", "vBCICMSST", 1, 15, 1, Dec(ic.vBCICMSST),
                            QStringLiteral("BC do ICMS ST retido")));
    Anexar(g.get(), AddNode(T::tcDe2, "L113", "vICMSST", 1, 15, 1, Dec(ic.vICMSST),
                            QStringLiteral("Valor do ICMS Substituição Tributaria")));
    add(std::move(g));
    // Present when the destination state has a base or a tax value; the field that is not filled
    // goes in as zero.
    if (Positivo(ii.vBCICMSSTDest) || Positivo(ii.vICMSSTDest)) {
        TNo gi = ElementoSemPrefixo(QStringLiteral("ICMSInter"));
        Anexar(gi.get(), AddNode(T::tcDe2, "L115", "vBCICMSSTDest", 1, 15, 1, Dec(ii.vBCICMSSTDest),
                                 QStringLiteral("BC do ICMS ST da UF de destino")));
        Anexar(gi.get(), AddNode(T::tcDe2, "L116", "vICMSSTDest", 1, 15, 1, Dec(ii.vICMSSTDest),
                                 QStringLiteral("Valor do ICMS Substituição Tributaria da UF de "
                                                "Destino")));
        add(std::move(gi));
    }
    // Unlike ICMSInter, the state alone is enough to open this group. It is the UFcons of
    // ICMSCons, a separate field from the one the current ending writes.
    if (Positivo(ico.vBCICMSSTCons) || Positivo(ico.vICMSSTCons) ||
        !ico.UFcons.trimmed().isEmpty()) {
        TNo gc = ElementoSemPrefixo(QStringLiteral("ICMSCons"));
        Anexar(gc.get(),
               AddNode(T::tcDe2, "L118", "vBCICMSSTCons", 1, 15, 1, Dec(ico.vBCICMSSTCons),
                       QStringLiteral("Valor do ICMS ST da UF de consumo")));
        Anexar(gc.get(), AddNode(T::tcDe2, "L119", "vICMSSTCons", 1, 15, 1, Dec(ico.vICMSSTCons),
                                 QStringLiteral("Valor do ICMS Substituição Tributaria da UF de "
                                                "Consumo")));
        Anexar(gc.get(), AddNode(T::tcStr, "L120", "UFCons", 2, 2, 1, ico.UFcons, descUFCons));
        ConferirUF("L120", "UFcons", ico.UFcons, descUFCons);
        add(std::move(gc));
    }
    return no;
}

// Null when nothing is informed: no identification type, no codes and no automotive indicator. Any
// one of the three opens the group, and all its fields are optional.
TDFeRTCXmlWriter::TNo TNFeXmlWriter::Gerar_identProd(const TidentProd& i) {
    if (i.tpIdentProd == TtpIdentProd::tipNenhum && i.cIdentProdLista.Count() == 0 &&
        i.indAutomotor == TIndicadorEx::tieNenhum)
        return nullptr;
    TNo no = ElementoSemPrefixo(QStringLiteral("identProd"));
    Anexar(no.get(),
           AddNode(T::tcStr, "LC02", "tpIdentProd", 2, 2, 0, tpIdentProdToStr(i.tpIdentProd),
                   QStringLiteral("Tipo da Identificação do Produto")));
    // One cIdentProd per code, between the type and the automotive indicator. No limit on the
    // count is checked here.
    for (int k = 0; k < i.cIdentProdLista.Count(); ++k)
        Anexar(no.get(), AddNode(T::tcStr, "LC03", "cIdentProd", 2, 50, 0,
                                 i.cIdentProdLista.Items(k).cIdentProd,
                                 QStringLiteral("Código de Identificação do Produto")));
    Anexar(no.get(),
           AddNode(T::tcStr, "LC04", "indAutomotor", 1, 1, 0, IndicadorExToStr(i.indAutomotor),
                   QStringLiteral("Identificador de Veículo Automotor")));
    return no;
}

}  // namespace dfe::nfe
