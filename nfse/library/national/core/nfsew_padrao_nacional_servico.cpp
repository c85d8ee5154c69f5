// The serv group of the national DPS: place, codes and description, foreign trade, lease of
// public ways (layout 1.00), work, event and complementary information.

#include "nfse/library/config/core/provedor_nfse.h"
#include "nfse/library/model/core/funcoes_nfse.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/national/core/nfsew_padrao_nacional.h"
#include "nfse/library/xml/core/campos_escrita.h"

namespace nfse::library {

using dfe::TFxXmlNode;
using T = dfe::TFxTipoCampo;

using escrita::Data;

// Replaces the configured marker with the line break text of the provider. With marker ";" and the
// two characters backslash and n as break text, "Linha 1;Linha 2" becomes "Linha 1\nLinha 2". Real
// line breaks in the input are not touched here.
QString TNFSeW_PadraoNacional::TextoComQuebras(const QString& texto) {
    const QString marcador = Opcoes().QuebraLinha;
    // An empty marker must return early, because QString::replace with an empty search text would
    // insert the replacement around every character. The owner is needed for its settings.
    if (marcador.isEmpty() || !Owner())
        return texto;
    // replace changes the string in place, so it works on a copy of the const argument.
    return QString(texto).replace(marcador, Owner()->ConfigGeral().QuebradeLinha);
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLServico() {
    // The groups are appended in the order they must appear in serv. Place and service codes are
    // unconditional; each later group has its own condition, tested here or inside
    // TemConstrucaoCivil.
    auto no = CreateElement(QStringLiteral("serv"));
    const TDadosServico& s = NFSe->Servico;
    Anexar(no.get(), GerarXMLLocalPrestacao());
    Anexar(no.get(), GerarXMLCodigoServico());
    // The currency code is the switch for foreign trade: with 0, the other comExt fields are
    // ignored even if filled.
    if (s.comExt.tpMoeda > 0)
        Anexar(no.get(), GerarXMLComercioExterior());
    // Both conditions are needed: layout 1.00 and a filled extensao. A value in nPostes alone does
    // not produce the group.
    if (VersaoNFSe == TVersaoNFSe::ve100 && !s.Locacao.extensao.isEmpty())
        Anexar(no.get(), GerarXMLLocacaoSubLocacao());
    if (TemConstrucaoCivil())
        Anexar(no.get(), GerarXMLObra());
    if (!s.Evento.xNome.isEmpty())
        Anexar(no.get(), GerarXMLAtividadeEvento());
    const TinfoCompl& i = s.infoCompl;
    // Any one of the five fields is enough. The test has to be made here, because
    // GerarXMLInformacoesComplementares creates infoCompl without checking, and would give an
    // empty element.
    if (!i.idDocTec.isEmpty() || !i.docRef.isEmpty() || !i.xInfComp.isEmpty() ||
        !i.xPed.isEmpty() || !i.gItemPed.IsEmpty())
        Anexar(no.get(), GerarXMLInformacoesComplementares());
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLLocalPrestacao() {
    auto no = CreateElement(QStringLiteral("locPrest"));
    const TDadosServico& s = NFSe->Servico;
    // One place only: the municipality wins, and the country is used just when the municipality is
    // empty, for example 1058 written as BR.
    if (!s.CodigoMunicipio.isEmpty())
        Anexar(no.get(), AddNode(T::tcStr, "#1", "cLocPrestacao", 7, 7, 1, s.CodigoMunicipio));
    else
        Anexar(no.get(), AddNode(T::tcStr, "#1", "cPaisPrestacao", 2, 2, 1,
                                 CodigoPaisToSiglaISO(s.CodigoPais)));
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLCodigoServico() {
    auto no = CreateElement(QStringLiteral("cServ"));
    const TDadosServico& s = NFSe->Servico;
    // True for any technical note version. It only moves xDescServ: before cNBS without a note,
    // after cIntContrib with one.
    const bool nt = FpVersaoNT != TVersaoNTPadraoNacional::ntPNNenhuma;
    Anexar(no.get(), AddNode(T::tcStr, "#1", "cTribNac", 6, 6, 1, s.ItemListaServico));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "cTribMun", 3, 3, 0, s.CodigoTributacaoMunicipio));
    // Kept as a lambda so that the description is defined once for its two possible positions. The
    // two conditions below exclude each other, so it runs once per call.
    const auto descricao = [&] {
        return AddNode(T::tcStr, "#1", "xDescServ", 1, 2000, 1, TextoComQuebras(s.Discriminacao));
    };
    if (!nt)
        Anexar(no.get(), descricao());
    Anexar(no.get(), AddNode(T::tcStr, "#1", "cNBS", 9, 9, 0, s.CodigoNBS));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "cIntContrib", 1, 20, 0, s.CodigoInterContr));
    if (nt)
        Anexar(no.get(), descricao());
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLComercioExterior() {
    const TComExterior& c = NFSe->Servico.comExt;
    // Repeats the caller's test, so a direct call without a currency also gives no group.
    if (c.tpMoeda <= 0)
        return nullptr;
    const bool nt = FpVersaoNT != TVersaoNTPadraoNacional::ntPNNenhuma;
    auto no = CreateElement(QStringLiteral("comExt"));
    TFxXmlNode* g = no.get();
    Anexar(g, AddNode(T::tcStr, "#1", "mdPrestacao", 1, 1, 1, mdPrestacaoToStr(c.mdPrestacao)));
    Anexar(g, AddNode(T::tcStr, "#1", "vincPrest", 1, 1, 1, vincPrestToStr(c.vincPrest)));
    // The code is padded with zeros to three digits, so 5 is written as 005 and 220 stays as it
    // is.
    Anexar(g, AddNode(T::tcInt, "#1", "tpMoeda", 3, 3, 1, c.tpMoeda));
    // The two layouts carry different amounts at this position: optional invoice number and value
    // with a note, the required service value without one. Fields of the other layout are ignored,
    // even when filled.
    if (nt) {
        Anexar(g, AddNode(T::tcStr, "#1", "nFatura", 1, 20, 0, c.nFatura));
        Anexar(g, AddNode(T::tcDe2, "#1", "vFatura", 1, 15, 0, QVariant::fromValue(c.vFatura)));
    } else {
        Anexar(g,
               AddNode(T::tcDe2, "#1", "vServMoeda", 1, 15, 1, QVariant::fromValue(c.vServMoeda)));
    }
    Anexar(g, AddNode(T::tcStr, "#1", "mecAFComexP", 2, 2, 1, mecAFComexPToStr(c.mecAFComexP)));
    Anexar(g, AddNode(T::tcStr, "#1", "mecAFComexT", 2, 2, 1, mecAFComexTToStr(c.mecAFComexT)));
    Anexar(g, AddNode(T::tcStr, "#1", "movTempBens", 1, 1, 1, MovTempBensToStr(c.movTempBens)));
    // Second split by layout, at the same position: nDUIMP and nDUE with a note, nDI and nRE
    // without.
    if (nt) {
        Anexar(g, AddNode(T::tcStr, "#1", "nDUIMP", 15, 15, 0, c.nDUIMP));
        Anexar(g, AddNode(T::tcStr, "#1", "nDUE", 14, 14, 0, c.nDUE));
    } else {
        Anexar(g, AddNode(T::tcStr, "#1", "nDI", 1, 12, 0, c.nDI));
        Anexar(g, AddNode(T::tcStr, "#1", "nRE", 1, 12, 0, c.nRE));
    }
    Anexar(g, AddNode(T::tcInt, "#1", "mdic", 1, 1, 1, c.mdic));
    // Exists only with a note and has to come last, after mdic.
    if (nt)
        Anexar(g, AddNode(T::tcStr, "#1", "nContCambio", 1, 20, 0, c.nContCambio));
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLLocacaoSubLocacao() {
    const TLocacao& l = NFSe->Servico.Locacao;
    // All four fields are passed as required. The layout version and extensao are tested in
    // GerarXMLServico, not here.
    auto no = CreateElement(QStringLiteral("lsadppu"));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "categ", 1, 1, 1, categToStr(l.categ)));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "objeto", 1, 1, 1, objetoToStr(l.objeto)));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "extensao", 1, 5, 1, l.extensao));
    Anexar(no.get(), AddNode(T::tcInt, "#1", "nPostes", 1, 6, 1, l.nPostes));
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLObra() {
    const TDadosConstrucaoCivil& c = NFSe->ConstrucaoCivil;
    auto no = CreateElement(QStringLiteral("obra"));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "inscImobFisc", 1, 30, 0, c.inscImobFisc));
    // A choice of one, in this order: work code, CIB, address. If both codes are filled, only
    // cObra is written. The property registration above stands outside the choice and can
    // accompany any of them.
    if (!c.CodigoObra.isEmpty())
        Anexar(no.get(), AddNode(T::tcStr, "#1", "cObra", 1, 30, 1, c.CodigoObra));
    else if (!c.Cib.isEmpty())
        Anexar(no.get(), AddNode(T::tcStr, "#1", "cCIB", 1, 8, 1, c.Cib));
    else
        Anexar(no.get(), GerarXMLEnderecoObra());
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarEnderecoExteriorSemPais(
    const TEndereco& e) {
    // Same shape as GerarEnderecoExterior but without cPais, so the element starts with the city
    // fields.
    auto no = CreateElement(QStringLiteral("endExt"));
    AnexarCidadeExterior(no.get(), e.CEP, e.xMunicipio, e.UF);
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarEnderecoLocal(
    const TEndereco& e, bool exterior,
    std::unique_ptr<TFxXmlNode> (TNFSeW_PadraoNacional::*gerarExterior)()) {
    // Common to work and event, which differ in how they decide that an address is foreign; that
    // decision arrives in exterior. The member pointer is called only in the foreign case. A
    // domestic address holds its CEP directly in end, with no endNac and no municipality code.
    auto no = CreateElement(QStringLiteral("end"));
    if (exterior)
        Anexar(no.get(), (this->*gerarExterior)());
    else
        Anexar(no.get(), AddNode(T::tcStr, "#1", "CEP", 8, 8, 1, e.CEP));
    GerarLogradouro(no.get(), e);
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLEnderecoObra() {
    const TEndereco& e = NFSe->ConstrucaoCivil.Endereco;
    // Country 0 means not filled and counts as domestic, as does 1058, Brazil. Any other code,
    // such as 249, leads to endExt.
    return GerarEnderecoLocal(e, e.CodigoPais != 0 && e.CodigoPais != 1058,
                              &TNFSeW_PadraoNacional::GerarXMLEnderecoExteriorObra);
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLEnderecoExteriorObra() {
    return GerarEnderecoExteriorSemPais(NFSe->ConstrucaoCivil.Endereco);
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLAtividadeEvento() {
    const TEvento& ev = NFSe->Servico.Evento;
    // An event without a name is not written, even if dates or an id are filled.
    if (ev.xNome.isEmpty())
        return nullptr;
    auto no = CreateElement(QStringLiteral("atvEvento"));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "xNome", 1, 255, 1, ev.xNome));
    Anexar(no.get(), AddNode(T::tcDat, "#1", "dtIni", 10, 10, 1, Data(ev.dtIni)));
    Anexar(no.get(), AddNode(T::tcDat, "#1", "dtFim", 10, 10, 1, Data(ev.dtFim)));
    // The municipality needs both a technical note and a positive code; otherwise it is left out
    // without an alert from this method.
    if (FpVersaoNT != TVersaoNTPadraoNacional::ntPNNenhuma && ev.cMun > 0)
        Anexar(no.get(), AddNode(T::tcInt, "#1", "cMun", 7, 7, 1, ev.cMun));
    // The event id replaces the address: once it is filled, the address is not read at all.
    if (!ev.idAtvEvt.isEmpty())
        Anexar(no.get(), AddNode(T::tcStr, "#1", "idAtvEvt", 1, 30, 1, ev.idAtvEvt));
    else
        Anexar(no.get(), GerarXMLEnderecoEvento());
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLEnderecoEvento() {
    const TEndereco& e = NFSe->Servico.Evento.Endereco;
    // The event goes by the state field, not by the country as the work does. Any text in UF makes
    // the address foreign, even next to a CEP.
    return GerarEnderecoLocal(e, !e.UF.isEmpty(),
                              &TNFSeW_PadraoNacional::GerarXMLEnderecoExteriorEvento);
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLEnderecoExteriorEvento() {
    return GerarEnderecoExteriorSemPais(NFSe->Servico.Evento.Endereco);
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLInformacoesComplementares() {
    const TinfoCompl& i = NFSe->Servico.infoCompl;
    auto no = CreateElement(QStringLiteral("infoCompl"));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "idDocTec", 1, 40, 0, i.idDocTec));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "docRef", 1, 255, 0, i.docRef));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "xPed", 1, 60, 0, i.xPed));
    // The items belong between xPed and xInfComp. With an empty list the method returns nullptr
    // and no gItemPed appears.
    Anexar(no.get(), GerarXMLItemPedido());
    Anexar(no.get(), AddNode(T::tcStr, "#1", "xInfComp", 1, 2000, 0, TextoComQuebras(i.xInfComp)));
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLItemPedido() {
    const TgItemPedCollection& itens = NFSe->Servico.infoCompl.gItemPed;
    if (itens.IsEmpty())
        return nullptr;
    auto no = CreateElement(QStringLiteral("gItemPed"));
    for (int k = 0; k < itens.Count(); ++k)
        Anexar(no.get(), AddNode(T::tcStr, "#1", "xItemPed", 1, 60, 1, itens[k].xItemPed));
    // The limit does not cut the list. With 100 items all 100 are written and one alert is added;
    // 99 items give none. The test stands after the loop so that the alert is not repeated per
    // item.
    if (itens.Count() > 99)
        AdicionarAlerta(QStringLiteral("#1"), QStringLiteral("xItemPed"),
                        escrita::MensagemMaximo(99));
    return no;
}

}  // namespace nfse::library
