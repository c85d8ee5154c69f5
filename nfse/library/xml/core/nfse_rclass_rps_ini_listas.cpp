// The generic RPS INI form after the service section: the numbered families ("Deducoes",
// "Impostos", "Despesas" and "Quartos" end at a first key missing, empty or "FIM"; "Itens" and
// "Parcelas" at a first key missing or "FIM"; "Genericos" at a missing section), the values,
// the payment condition, the issuing body, foreign trade, the event and the taxes.

#include <QDateTime>

#include "nfse/library/model/core/nfse.h"
#include "nfse/library/xml/core/leitura_rps_ini.h"

namespace nfse::library {

namespace {

using P = IFxNFSeXProvider;

// The comparison with this mark is exact and the case counts: a first key that reads "fim" does
// not end a family, it is taken as one more entry.
const QString kFim = QStringLiteral("FIM");

// Fallback for the due dates in LerPagamento. It is evaluated at each call, whether or not the
// text gives a date, and carries the time of day as well, so two instalments without a date may
// differ by a moment.
TDateTime Agora() {
    return platform::base::DateTimeToTDateTime(QDateTime::currentDateTime());
}

// The section of the family's number, or empty when its first key ends the family.
QString Proxima(const TLeituraRpsIni& L, const char* prefixo, int i, int largura,
                const char* primeira, bool vazioEncerra) {
    // The number is padded to largura digits: "Impostos", 2 and a width of 3 give "Impostos002". A
    // section written with another width is not found and ends the family.
    const QString s = SecaoNumerada(QString::fromUtf8(prefixo), i, largura);
    // Presence is asked apart from the text because Texto gives an empty string for a missing key
    // too. For "Itens" the two differ: without Descricao the family ends, while "Descricao=" is
    // still an item.
    if (!L.TemChave(s, primeira))
        return QString();
    const QString v = L.Texto(s, primeira);
    // With vazioEncerra set, "Valor=" in Impostos002 ends the taxes. With it unset, "Parcela=" in
    // Parcelas02 passes and the section's name is returned. The mark ends the family in both
    // cases.
    if (v == kFim || (vazioEncerra && v.isEmpty()))
        return QString();
    // A name returned here cannot be empty, since the callers pass non-empty prefixes. That lets
    // them use isEmpty() alone as the end of the family.
    return s;
}

// Pairs an INI key with the item member it fills. T fixes the member's type, so a row in the wrong
// table does not compile, and a new key needs only a new row: the loops in LerItem pick it up.
template <typename T>
struct Campo {
    const char* chave;
    // A pointer to member holds no object, so one constant table serves all the items. It is
    // applied to a given item with ".*".
    T TItemServicoCollectionItem::*membro;
};

// Codes stay text so that their leading zeros survive, as in "01.01" or "000001". Unidade is not
// listed because it has a default of its own, which a row cannot carry; LerItem reads it apart.
const Campo<QString> kItemTextos[] = {
    {"CodServ", &TItemServicoCollectionItem::CodServ},
    {"CodLCServ", &TItemServicoCollectionItem::CodLCServ},
    {"ItemListaServico", &TItemServicoCollectionItem::ItemListaServico},
    {"xItemListaServico", &TItemServicoCollectionItem::xItemListaServico},
    {"Descricao", &TItemServicoCollectionItem::Descricao},
    {"xJustDeducao", &TItemServicoCollectionItem::xJustDeducao},
    {"CodigoCnae", &TItemServicoCollectionItem::CodigoCnae},
    {"CodMunPrestacao", &TItemServicoCollectionItem::CodMunPrestacao},
    {"CodCNO", &TItemServicoCollectionItem::CodCNO},
    {"idCnae", &TItemServicoCollectionItem::idCnae},
    {"CodigoTributacaoMunicipio", &TItemServicoCollectionItem::CodigoTributacaoMunicipio},
    {"CodigoNBS", &TItemServicoCollectionItem::CodigoNBS},
    {"CodigoInterContr", &TItemServicoCollectionItem::CodigoInterContr},
    {"xNBS", &TItemServicoCollectionItem::xNBS},
    {"xMunicipioIncidencia", &TItemServicoCollectionItem::xMunicipioIncidencia},
    {"InfAdicional", &TItemServicoCollectionItem::InfAdicional},
    {"NumeroProcesso", &TItemServicoCollectionItem::NumeroProcesso},
    {"CodigoServicoNacional", &TItemServicoCollectionItem::CodigoServicoNacional},
    {"CodigoTributacaoNacional", &TItemServicoCollectionItem::CodigoTributacaoNacional},
    {"xCodigoTributacaoMunicipio", &TItemServicoCollectionItem::xCodigoTributacaoMunicipio},
    {"IdentifNaoExigibilidade", &TItemServicoCollectionItem::IdentifNaoExigibilidade},
    {"CFPS", &TItemServicoCollectionItem::CFPS},
    {"FonteCargaTributaria", &TItemServicoCollectionItem::FonteCargaTributaria},
    {"xFormaPagamento", &TItemServicoCollectionItem::xFormaPagamento},
    {"cClassTrib", &TItemServicoCollectionItem::cClassTrib},
    {"INDOP", &TItemServicoCollectionItem::INDOP},
    {"DescricaoOutrasRetencoes", &TItemServicoCollectionItem::DescricaoOutrasRetencoes},
    {"xMunPrestacao", &TItemServicoCollectionItem::xMunPrestacao},
    {"xCNAE", &TItemServicoCollectionItem::xCNAE},
    {"CodigoNCM", &TItemServicoCollectionItem::CodigoNCM},
};

// Quantities, amounts and rates go through the same decimal reader, which takes a decimal comma:
// "0,65" becomes 0.65. Nothing here scales a rate or works one figure out from another; the
// members keep what the text says.
const Campo<Currency> kItemDecimais[] = {
    {"Quantidade", &TItemServicoCollectionItem::Quantidade},
    {"ValorUnitario", &TItemServicoCollectionItem::ValorUnitario},
    {"ValorTotal", &TItemServicoCollectionItem::ValorTotal},
    {"BaseCalculo", &TItemServicoCollectionItem::BaseCalculo},
    {"ValorDeducoes", &TItemServicoCollectionItem::ValorDeducoes},
    {"DescontoCondicionado", &TItemServicoCollectionItem::DescontoCondicionado},
    {"DescontoIncondicionado", &TItemServicoCollectionItem::DescontoIncondicionado},
    {"QtdeDiaria", &TItemServicoCollectionItem::QtdeDiaria},
    {"ValorTaxaTurismo", &TItemServicoCollectionItem::ValorTaxaTurismo},
    {"AliqReducao", &TItemServicoCollectionItem::AliqReducao},
    {"ValorReducao", &TItemServicoCollectionItem::ValorReducao},
    {"Aliquota", &TItemServicoCollectionItem::Aliquota},
    {"ValorISS", &TItemServicoCollectionItem::ValorISS},
    {"ValorISSRetido", &TItemServicoCollectionItem::ValorISSRetido},
    {"ValorPisRetido", &TItemServicoCollectionItem::ValorPisRetido},
    {"ValorCofinsRetido", &TItemServicoCollectionItem::ValorCofinsRetido},
    {"ValorInssRetido", &TItemServicoCollectionItem::ValorInssRetido},
    {"ValorIrRetido", &TItemServicoCollectionItem::ValorIrRetido},
    {"ValorCsllRetido", &TItemServicoCollectionItem::ValorCsllRetido},
    {"ValorCppRetido", &TItemServicoCollectionItem::ValorCppRetido},
    {"AliqISSST", &TItemServicoCollectionItem::AliqISSST},
    {"ValorISSST", &TItemServicoCollectionItem::ValorISSST},
    {"ValorBCCSLL", &TItemServicoCollectionItem::ValorBCCSLL},
    {"AliqRetCSLL", &TItemServicoCollectionItem::AliqRetCSLL},
    {"ValorCSLL", &TItemServicoCollectionItem::ValorCSLL},
    {"ValorBCPIS", &TItemServicoCollectionItem::ValorBCPIS},
    {"AliqRetPIS", &TItemServicoCollectionItem::AliqRetPIS},
    {"ValorPIS", &TItemServicoCollectionItem::ValorPIS},
    {"ValorBCCOFINS", &TItemServicoCollectionItem::ValorBCCOFINS},
    {"AliqRetCOFINS", &TItemServicoCollectionItem::AliqRetCOFINS},
    {"ValorCOFINS", &TItemServicoCollectionItem::ValorCOFINS},
    {"ValorBCINSS", &TItemServicoCollectionItem::ValorBCINSS},
    {"AliqRetINSS", &TItemServicoCollectionItem::AliqRetINSS},
    {"ValorINSS", &TItemServicoCollectionItem::ValorINSS},
    {"ValorBCRetIRRF", &TItemServicoCollectionItem::ValorBCRetIRRF},
    {"AliqRetIRRF", &TItemServicoCollectionItem::AliqRetIRRF},
    {"ValorIRRF", &TItemServicoCollectionItem::ValorIRRF},
    {"AliqRetCPP", &TItemServicoCollectionItem::AliqRetCPP},
    {"ValorBCCPP", &TItemServicoCollectionItem::ValorBCCPP},
    {"ValorCPP", &TItemServicoCollectionItem::ValorCPP},
    {"ValorTributavel", &TItemServicoCollectionItem::ValorTributavel},
    {"totalAproxTribServ", &TItemServicoCollectionItem::totalAproxTribServ},
    {"ValorRecebido", &TItemServicoCollectionItem::ValorRecebido},
    {"AliqDeducoes", &TItemServicoCollectionItem::AliqDeducoes},
    {"PercentualCargaTributaria", &TItemServicoCollectionItem::PercentualCargaTributaria},
    {"ValorCargaTributaria", &TItemServicoCollectionItem::ValorCargaTributaria},
    {"OutrasRetencoes", &TItemServicoCollectionItem::OutrasRetencoes},
    {"OutrosDescontos", &TItemServicoCollectionItem::OutrosDescontos},
    {"ValorRepasse", &TItemServicoCollectionItem::ValorRepasse},
    {"AliquotaSN", &TItemServicoCollectionItem::AliquotaSN},
    {"ValorLiquidoNfse", &TItemServicoCollectionItem::ValorLiquidoNfse},
    {"IrrfIndenizacao", &TItemServicoCollectionItem::IrrfIndenizacao},
    {"RetencoesFederais", &TItemServicoCollectionItem::RetencoesFederais},
    {"ValorIPI", &TItemServicoCollectionItem::ValorIPI},
    {"ValorFinalCobrado", &TItemServicoCollectionItem::ValorFinalCobrado},
    {"ValorInicialCobrado", &TItemServicoCollectionItem::ValorInicialCobrado},
    {"AliqIBS", &TItemServicoCollectionItem::AliqIBS},
    {"AliqCBS", &TItemServicoCollectionItem::AliqCBS},
    {"ValorTotalNotaFiscal", &TItemServicoCollectionItem::ValorTotalNotaFiscal},
};

// As integers these codes lose any leading zeros. CodMunPrestacao, also a code, is in the text
// table instead and keeps them.
const Campo<int> kItemInteiros[] = {
    {"SituacaoTributaria", &TItemServicoCollectionItem::SituacaoTributaria},
    {"CodigoMunicipio", &TItemServicoCollectionItem::CodigoMunicipio},
    {"CodigoPais", &TItemServicoCollectionItem::CodigoPais},
    {"MunicipioIncidencia", &TItemServicoCollectionItem::MunicipioIncidencia},
};

// These need a loop of their own because SimNao fills the member it is handed, where the text,
// decimal and integer readers return a value to assign.
const Campo<TnfseSimNao> kItemSimNao[] = {
    {"Tributavel", &TItemServicoCollectionItem::Tributavel},
    {"TribMunPrestador", &TItemServicoCollectionItem::TribMunPrestador},
    {"RetidoCSLL", &TItemServicoCollectionItem::RetidoCSLL},
    {"RetidoPIS", &TItemServicoCollectionItem::RetidoPIS},
    {"RetidoCOFINS", &TItemServicoCollectionItem::RetidoCOFINS},
    {"RetidoINSS", &TItemServicoCollectionItem::RetidoINSS},
    {"RetidoIRRF", &TItemServicoCollectionItem::RetidoIRRF},
    {"RetidoCPP", &TItemServicoCollectionItem::RetidoCPP},
};

// Fills one item from the section s that Proxima has already accepted. The number i is passed
// along with the name because the item's deduction data is found by number, not through a key in
// the item.
void LerItem(const TLeituraRpsIni& L, const QString& s, int i, TItemServicoCollectionItem& I) {
    for (const auto& c : kItemTextos)
        I.*c.membro = L.Texto(s, c.chave);
    // "UN" is used when the key is missing: an item without Unidade gets "UN", one with
    // "Unidade=HR" keeps "HR".
    I.Unidade = L.Texto(s, "Unidade", QStringLiteral("UN"));
    for (const auto& c : kItemDecimais)
        I.*c.membro = L.Decimal(s, c.chave);
    for (const auto& c : kItemInteiros)
        I.*c.membro = L.Inteiro(s, c.chave);
    for (const auto& c : kItemSimNao)
        L.SimNao(s, c.chave, I.*c.membro);
    // Lookup takes a free conversion function, so the code means the same for any provider.
    // Provedor takes a member of IFxNFSeXProvider, so the same text may give another value under
    // another provider. Choosing the wrong one of the two changes how the code is understood.
    L.Lookup(s, "TipoUnidade", I.TipoUnidade, StrToUnidade);
    // The conversion is a virtual function passed as a pointer to member, so the call reaches the
    // override of the provider in use and not the one in P.
    L.Provedor(s, "ExigibilidadeISS", I.ExigibilidadeISS, &P::StrToExigibilidadeISS);
    L.Provedor(s, "ResponsavelRetencao", I.ResponsavelRetencao, &P::StrToResponsavelRetencao);
    L.Lookup(s, "TipoLancamento", I.TipoLancamento, StrToTipoLancamento);
    L.Lookup(s, "Operacao", I.Operacao, StrToOperacao);
    L.Provedor(s, "Tributacao", I.Tributacao, &P::StrToTributacao);
    L.Provedor(s, "IssRetido", I.IssRetido, &P::StrToSituacaoTributaria);
    L.Lookup(s, "LocalPrestacao", I.LocalPrestacao, StrToLocalPrestacao);
    // Read straight from the INI because the member is a plain bool and not a TnfseSimNao; a
    // missing key gives false.
    I.PrestadoEmViasPublicas = L.Ini().ReadBool(s, QStringLiteral("PrestadoEmViasPublicas"), false);

    // The item's own deduction data, in the section of its number.
    const QString d = SecaoNumerada(QStringLiteral("Deducoes"), i, 3);
    // Only the section's existence counts here, not its ValorDeduzir. A Deducoes002 holding "FIM"
    // ends the list of deductions in LerFamilias, yet item 2 still reads its own data from it.
    // Without the section, DadosDeducao stays as the new item had it.
    if (!L.Existe(d))
        return;
    TDadosDeducao& D = I.DadosDeducao;
    // TipoDeducao is the one key that this block and the "Deducoes" family share. The others are
    // only alike: CpfCnpj here against CpfCnpjReferencia there, ValorADeduzir against
    // ValorDeduzir.
    L.Provedor(d, "TipoDeducao", D.TipoDeducao, &P::StrToTipoDeducao);
    D.CpfCnpj = L.Texto(d, "CpfCnpj");
    D.NumeroNotaFiscalReferencia = L.Texto(d, "NumeroNotaFiscalReferencia");
    D.ValorTotalNotaFiscal = L.Decimal(d, "ValorTotalNotaFiscal");
    D.PercentualADeduzir = L.Decimal(d, "PercentualADeduzir");
    D.ValorADeduzir = L.Decimal(d, "ValorADeduzir");
}

// Each family is walked from 1 and stops at its first end, so numbering must have no gaps: with
// sections 001 and 003 only 001 is read. Entries are appended and nothing here empties the
// collections first, so reading twice into one TNFSe would double them.
void LerFamilias(const TLeituraRpsIni& L, TNFSe& N) {
    // The bound is the largest number that fits the digits of the section name. The loop usually
    // leaves earlier, through the break.
    for (int i = 1; i <= MaiorNumero(3); ++i) {
        const QString s = Proxima(L, "Deducoes", i, 3, "ValorDeduzir", true);
        if (s.isEmpty())
            break;
        // The entry is created only after Proxima has accepted the section, so an end mark leaves
        // no blank entry behind. The other families keep the same order.
        TDeducaoCollectionItem& D = N.Servico.Deducao.New();
        D.ValorDeduzir = L.Decimal(s, "ValorDeduzir");
        L.Provedor(s, "DeducaoPor", D.DeducaoPor, &P::StrToDeducaoPor);
        L.Provedor(s, "TipoDeducao", D.TipoDeducao, &P::StrToTipoDeducao);
        D.CpfCnpjReferencia = L.Texto(s, "CpfCnpjReferencia");
        D.NumeroNFReferencia = L.Texto(s, "NumeroNFReferencia");
        D.ValorTotalReferencia = L.Decimal(s, "ValorTotalReferencia");
        D.PercentualDeduzir = L.Decimal(s, "PercentualDeduzir");
    }
    for (int i = 1; i <= MaiorNumero(3); ++i) {
        const QString s = Proxima(L, "Impostos", i, 3, "Valor", true);
        if (s.isEmpty())
            break;
        TImpostoCollectionItem& I = N.Servico.Imposto.New();
        I.Valor = L.Decimal(s, "Valor");
        I.Codigo = L.Inteiro(s, "Codigo");
        I.Descricao = L.Texto(s, "Descricao");
        I.Aliquota = L.Decimal(s, "Aliquota");
    }
    for (int i = 1; i <= MaiorNumero(3); ++i) {
        const QString s = Proxima(L, "Despesas", i, 3, "vDesp", true);
        if (s.isEmpty())
            break;
        TDespesaCollectionItem& D = N.Despesa.New();
        D.vDesp = L.Decimal(s, "vDesp");
        D.nItemDesp = L.Texto(s, "nItemDesp");
        D.xDesp = L.Texto(s, "xDesp");
        D.dDesp = L.DataHora(s, "dDesp");
    }
    // With a single digit the family holds at most nine entries. There is no end key either, so a
    // Titulo of "FIM" is stored as an ordinary title.
    for (int i = 1; i <= MaiorNumero(1); ++i) {
        const QString s = SecaoNumerada(QStringLiteral("Genericos"), i, 1);
        if (!L.Existe(s))
            break;
        TGenericosCollectionItem& G = N.Genericos.New();
        G.Titulo = L.Texto(s, "Titulo");
        G.Descricao = L.Texto(s, "Descricao");
    }
    for (int i = 1; i <= MaiorNumero(3); ++i) {
        // The test is on the text and not on the number: an empty code ends the rooms, but
        // "CodigoInternoQuarto=0" is a room with code 0.
        const QString s = Proxima(L, "Quartos", i, 3, "CodigoInternoQuarto", true);
        if (s.isEmpty())
            break;
        TQuartoCollectionItem& Q = N.Quartos.New();
        Q.CodigoInternoQuarto = L.Inteiro(s, "CodigoInternoQuarto");
        Q.QtdHospedes = L.Inteiro(s, "QtdHospedes");
        Q.CheckIn = L.DataHora(s, "CheckIn");
        Q.QtdDiarias = L.Inteiro(s, "QtdDiarias");
        Q.ValorDiaria = L.Decimal(s, "ValorDiaria");
    }
    for (int i = 1; i <= MaiorNumero(3); ++i) {
        // The false keeps an item whose description is empty, since its other keys may still be
        // filled.
        const QString s = Proxima(L, "Itens", i, 3, "Descricao", false);
        if (s.isEmpty())
            break;
        LerItem(L, s, i, N.Servico.ItemServico.New());
    }
}

// Same pairing as Campo, kept as a second type because a pointer to a TItemServicoCollectionItem
// member cannot address a member of TValores.
template <typename T>
struct CampoValores {
    const char* chave;
    T TValores::*membro;
};

// OutrasRetencoes and valorOutrasRetencoes are two keys with two members, not one spelled twice.
// Totals such as ValorLiquidoNfse are read like the rest and not computed from the other rows.
const CampoValores<Currency> kValoresDecimais[] = {
    {"ValorServicos", &TValores::ValorServicos},
    {"ValorDeducoes", &TValores::ValorDeducoes},
    {"ValorPis", &TValores::ValorPis},
    {"ValorCofins", &TValores::ValorCofins},
    {"ValorInss", &TValores::ValorInss},
    {"ValorIr", &TValores::ValorIr},
    {"ValorCsll", &TValores::ValorCsll},
    {"ValorCpp", &TValores::ValorCpp},
    {"ValorIss", &TValores::ValorIss},
    {"OutrasRetencoes", &TValores::OutrasRetencoes},
    {"BaseCalculo", &TValores::BaseCalculo},
    {"Aliquota", &TValores::Aliquota},
    {"AliquotaSN", &TValores::AliquotaSN},
    {"AliquotaPis", &TValores::AliquotaPis},
    {"AliquotaCofins", &TValores::AliquotaCofins},
    {"AliquotaInss", &TValores::AliquotaInss},
    {"AliquotaIr", &TValores::AliquotaIr},
    {"AliquotaCsll", &TValores::AliquotaCsll},
    {"AliquotaCpp", &TValores::AliquotaCpp},
    {"OutrosDescontos", &TValores::OutrosDescontos},
    {"ValorLiquidoNfse", &TValores::ValorLiquidoNfse},
    {"ValorIssRetido", &TValores::ValorIssRetido},
    {"DescontoCondicionado", &TValores::DescontoCondicionado},
    {"DescontoIncondicionado", &TValores::DescontoIncondicionado},
    {"valorOutrasRetencoes", &TValores::valorOutrasRetencoes},
    {"ValorRepasse", &TValores::ValorRepasse},
    {"ValorDespesasNaoTributaveis", &TValores::ValorDespesasNaoTributaveis},
    {"ValorTotalRecebido", &TValores::ValorTotalRecebido},
    {"ValorTotalTributos", &TValores::ValorTotalTributos},
    {"IrrfIndenizacao", &TValores::IrrfIndenizacao},
    {"QtdeDiaria", &TValores::QtdeDiaria},
    {"ValorTaxaTurismo", &TValores::ValorTaxaTurismo},
    {"ValorRecebido", &TValores::ValorRecebido},
    {"AliquotaDeducoes", &TValores::AliquotaDeducoes},
    {"RetencoesFederais", &TValores::RetencoesFederais},
    {"ValorTotalNotaFiscal", &TValores::ValorTotalNotaFiscal},
    {"totalAproxTrib", &TValores::totalAproxTrib},
    {"ValorMulta", &TValores::ValorMulta},
    {"ValorJuros", &TValores::ValorJuros},
    {"ValorIPI", &TValores::ValorIPI},
    {"ValorFinalCobrado", &TValores::ValorFinalCobrado},
    {"ValorInicialCobrado", &TValores::ValorInicialCobrado},
    {"BaseCalculoPisCofins", &TValores::BaseCalculoPisCofins},
};

// UnidadeServico gets no "UN" when its key is missing, unlike the Unidade of an item.
const CampoValores<QString> kValoresTextos[] = {
    {"JustificativaDeducao", &TValores::JustificativaDeducao},
    {"dsImpostos", &TValores::dsImpostos},
    {"DescricaoOutrasRetencoes", &TValores::DescricaoOutrasRetencoes},
    {"UnidadeServico", &TValores::UnidadeServico},
};

const CampoValores<TnfseSimNao> kValoresSimNao[] = {
    {"RetidoPis", &TValores::RetidoPis},   {"RetidoCofins", &TValores::RetidoCofins},
    {"RetidoInss", &TValores::RetidoInss}, {"RetidoIr", &TValores::RetidoIr},
    {"RetidoCsll", &TValores::RetidoCsll}, {"RetidoCpp", &TValores::RetidoCpp},
};

// The two sections are independent, and a missing one leaves its members as they were. A section
// that exists sets all its decimals and texts, also those whose key it lacks, so values put there
// beforehand do not survive.
void LerValores(const TLeituraRpsIni& L, TNFSe& N) {
    const QString s = QStringLiteral("Valores");
    if (L.Existe(s)) {
        TValores& V = N.Servico.Valores;
        for (const auto& c : kValoresDecimais)
            V.*c.membro = L.Decimal(s, c.chave);
        for (const auto& c : kValoresTextos)
            V.*c.membro = L.Texto(s, c.chave);
        for (const auto& c : kValoresSimNao)
            L.SimNao(s, c.chave, V.*c.membro);
        L.Provedor(s, "IssRetido", V.IssRetido, &P::StrToSituacaoTributaria);
        L.Provedor(s, "TipoDeducao", V.TipoDeducao, &P::StrToTipoDeducao);
        L.Lookup(s, "CSTPis", V.CSTPis, StrToCSTPis);
        // The key also exists in "tribFederal", where LerTributos stores it in tribFed. The two
        // members are separate and may differ.
        L.Lookup(s, "tpRetPisCofins", V.tpRetPisCofins, StrTotpRetPisCofins);
    }
    // The four keys here also appear in "Valores" but fill N.ValoresNfse. With ValorIss=5 there
    // and 4,5 here, both figures are kept.
    const QString n = QStringLiteral("ValoresNFSe");
    if (L.Existe(n)) {
        TValoresNfse& W = N.ValoresNfse;
        W.BaseCalculo = L.Decimal(n, "BaseCalculo");
        W.Aliquota = L.Decimal(n, "Aliquota");
        W.ValorLiquidoNfse = L.Decimal(n, "ValorLiquidoNfse");
        W.ValorIss = L.Decimal(n, "ValorIss");
    }
}

void LerPagamento(const TLeituraRpsIni& L, TNFSe& N) {
    // Taken before the section is tested because the instalments further down go into C.Parcelas
    // even when "CondicaoPagamento" is missing.
    TCondicaoPagamento& C = N.CondicaoPagamento;
    const QString s = QStringLiteral("CondicaoPagamento");
    if (L.Existe(s)) {
        // Stored as given: it is neither compared with the number of "Parcelas" sections nor used
        // to limit them.
        C.QtdParcela = L.Inteiro(s, "QtdParcela");
        // "A_VISTA" replaces a missing key as text and then passes through the provider's
        // conversion like any other code. The instalments give no such fallback.
        L.Provedor(s, "Condicao", C.Condicao, &P::StrToCondicaoPag, "A_VISTA");
        C.DataVencimento = L.DataHora(s, "DataVencimento", Agora());
        C.InstrucaoPagamento = L.Texto(s, "InstrucaoPagamento");
        C.CodigoVencimento = L.Inteiro(s, "CodigoVencimento");
    }
    const QString o = QStringLiteral("OrgaoGerador");
    if (L.Existe(o)) {
        N.OrgaoGerador.CodigoMunicipio = L.Texto(o, "CodigoMunicipio");
        N.OrgaoGerador.Uf = L.Texto(o, "UF");
    }
    // Two digits here, against three for most families: the first instalment is "Parcelas01", and
    // "Parcelas001" would not be found.
    for (int i = 1; i <= MaiorNumero(2); ++i) {
        const QString p = Proxima(L, "Parcelas", i, 2, "Parcela", false);
        if (p.isEmpty())
            break;
        TParcelasCollectionItem& R = C.Parcelas.New();
        R.Parcela = L.Texto(p, "Parcela");
        // An instalment without a date falls due at the moment of reading; it does not inherit the
        // date of the payment condition.
        R.DataVencimento = L.DataHora(p, "DataVencimento", Agora());
        R.Valor = L.Decimal(p, "Valor");
        L.Provedor(p, "Condicao", R.Condicao, &P::StrToCondicaoPag);
    }
}

// Both sections fill parts of N.Servico and are optional on their own. The codes are converted by
// fixed functions, so none of them depends on the provider.
void LerComercioExteriorEEvento(const TLeituraRpsIni& L, TNFSe& N) {
    const QString s = QStringLiteral("ComercioExterior");
    if (L.Existe(s)) {
        TComExterior& X = N.Servico.comExt;
        L.Lookup(s, "mdPrestacao", X.mdPrestacao, StrTomdPrestacao);
        L.Lookup(s, "vincPrest", X.vincPrest, StrTovincPrest);
        X.tpMoeda = L.Inteiro(s, "tpMoeda");
        X.vServMoeda = L.Decimal(s, "vServMoeda");
        L.Lookup(s, "mecAFComexP", X.mecAFComexP, StrTomecAFComexP);
        L.Lookup(s, "mecAFComexT", X.mecAFComexT, StrTomecAFComexT);
        L.Lookup(s, "movTempBens", X.movTempBens, StrToMovTempBens);
        X.nDI = L.Texto(s, "nDI");
        X.nRE = L.Texto(s, "nRE");
        X.mdic = L.Inteiro(s, "mdic");
    }
    const QString e = QStringLiteral("Evento");
    if (L.Existe(e)) {
        TEvento& X = N.Servico.Evento;
        X.xNome = L.Texto(e, "xNome");
        X.dtIni = L.DataHora(e, "dtIni");
        X.dtFim = L.DataHora(e, "dtFim");
        X.idAtvEvt = L.Texto(e, "idAtvEvt");
        // The key differs from the member's name, so a search for one does not find the other.
        X.infoatividadeeventoopcao = L.Inteiro(e, "AtividadeEventoOpcao");
        // The address keys, such as Logradouro and CodigoMunicipio, are in the event's own
        // section, which is why its name is passed on.
        L.Endereco(e, X.Endereco, false);
    }
}

// The results go inside N.Servico.Valores, but from sections of their own, so they are filled even
// when "Valores" is missing. LerValores assigns single members and leaves tribFed and totTrib
// alone.
void LerTributos(const TLeituraRpsIni& L, TNFSe& N) {
    const QString s = QStringLiteral("tribFederal");
    if (L.Existe(s)) {
        TtribFed& T = N.Servico.Valores.tribFed;
        L.Lookup(s, "CST", T.CST, StrToCST);
        T.vBCPisCofins = L.Decimal(s, "vBCPisCofins");
        T.pAliqPis = L.Decimal(s, "pAliqPis");
        T.pAliqCofins = L.Decimal(s, "pAliqCofins");
        T.vPis = L.Decimal(s, "vPis");
        T.vCofins = L.Decimal(s, "vCofins");
        L.Lookup(s, "tpRetPisCofins", T.tpRetPisCofins, StrTotpRetPisCofins);
        T.vRetCP = L.Decimal(s, "vRetCP");
        T.vRetIRRF = L.Decimal(s, "vRetIRRF");
        T.vRetCSLL = L.Decimal(s, "vRetCSLL");
        T.vBCPIRRF = L.Decimal(s, "vBCPIRRF");
        T.vBCCSLL = L.Decimal(s, "vBCCSLL");
        T.vBCPCP = L.Decimal(s, "vBCPCP");
    }
    // The six figures are copied one by one. Shares and amounts are not checked against each
    // other, and neither is worked out from the other.
    const QString t = QStringLiteral("totTrib");
    if (L.Existe(t)) {
        TtotTrib& T = N.Servico.Valores.totTrib;
        T.pTotTribFed = L.Decimal(t, "pTotTribFed");
        T.pTotTribEst = L.Decimal(t, "pTotTribEst");
        T.pTotTribMun = L.Decimal(t, "pTotTribMun");
        T.vTotTribFed = L.Decimal(t, "vTotTribFed");
        T.vTotTribEst = L.Decimal(t, "vTotTribEst");
        T.vTotTribMun = L.Decimal(t, "vTotTribMun");
    }
}

}  // namespace

// The only function here visible outside the file. The steps write separate members of N, so none
// relies on what another has read; L is only read from, and N must be a note whose lists are still
// empty if entries are not to pile up.
void LerIniRpsListasEValores(const TLeituraRpsIni& L, TNFSe& N) {
    LerFamilias(L, N);
    LerValores(L, N);
    LerPagamento(L, N);
    LerComercioExteriorEEvento(L, N);
    LerTributos(L, N);
}

}  // namespace nfse::library
