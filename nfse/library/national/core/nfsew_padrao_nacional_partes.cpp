// The parties of the national DPS: prest with its tax regime, toma and interm, and their
// addresses.

#include "nfse/library/config/core/provedor_nfse.h"
#include "nfse/library/model/core/funcoes_nfse.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/national/core/nfsew_padrao_nacional.h"
#include "platform/fxutil/texto.h"

namespace nfse::library {

using dfe::TFxXmlNode;
using T = dfe::TFxTipoCampo;

// Writes exactly one identifier, tried in a fixed order: CNPJ or CPF, then NIF, then the reason
// code cNaoNIF. A party with both CpfCnpj and Nif filled gets only the first, and one with neither
// still gets cNaoNIF, so the choice is never left empty. GerarXMLPrestador and GerarPessoa both
// call this right after creating their element, which puts the identifier first.
void TNFSeW_PadraoNacional::GerarIdentificacao(TFxXmlNode* pai, const TIdentificacao& id) {
    if (!id.CpfCnpj.isEmpty())
        Anexar(pai,
               AddNodeCNPJCPF(QStringLiteral("#1"), QStringLiteral("#1"), id.CpfCnpj, true, true));
    else if (!id.Nif.isEmpty())
        Anexar(pai, AddNode(T::tcStr, "#1", "NIF", 1, 40, 1, id.Nif));
    else
        Anexar(pai, AddNode(T::tcStr, "#1", "cNaoNIF", 1, 1, 1, NaoNIFToStr(id.cNaoNIF)));
}

// Appends the street fields straight into end, without a wrapper element. Callers run it after the
// city part, because nodes come out in the order they are appended: CEP or endExt first, then
// xLgr, nro and xBairro.
void TNFSeW_PadraoNacional::GerarLogradouro(TFxXmlNode* end, const TEndereco& e) {
    AnexarLogradouro(end, e.Endereco, e.Numero, e.Complemento, e.Bairro);
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarEnderecoNacional(const TEndereco& e) {
    // Shared by the provider, taker and intermediary. Municipality and CEP are both passed as
    // required, so any check for missing data belongs to the caller.
    auto no = CreateElement(QStringLiteral("endNac"));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "cMun", 7, 7, 1, e.CodigoMunicipio));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "CEP", 8, 8, 1, e.CEP));
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarEnderecoExterior(const TEndereco& e) {
    auto no = CreateElement(QStringLiteral("endExt"));
    // The numeric country code of the model is turned into a two-letter code, for example 1058
    // into BR. GerarEnderecoExteriorSemPais builds the same element without this line for work and
    // event addresses.
    Anexar(no.get(), AddNode(T::tcStr, "#1", "cPais", 2, 2, 1, CodigoPaisToSiglaISO(e.CodigoPais)));
    AnexarCidadeExterior(no.get(), e.CEP, e.xMunicipio, e.UF);
    return no;
}

// ---- provider ----

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLPrestador() {
    const TDadosPrestador& p = NFSe->Prestador;
    // True when the provider itself issues the document. In that case its name and address are
    // left out of prest, while identification, contact and tax regime are written for either kind
    // of issuer.
    const bool proprio = NFSe->tpEmit == TtpEmit::tePrestador;
    auto no = CreateElement(QStringLiteral("prest"));
    GerarIdentificacao(no.get(), p.IdentificacaoPrestador);
    Anexar(no.get(), AddNode(T::tcStr, "#1", "CAEPF", 1, 14, 0, p.IdentificacaoPrestador.CAEPF));
    Anexar(no.get(),
           AddNode(T::tcStr, "#1", "IM", 1, 15, 0, p.IdentificacaoPrestador.InscricaoMunicipal));
    if (!proprio) {
        Anexar(no.get(), AddNode(T::tcStr, "#1", "xNome", 1, 300, 0, p.RazaoSocial));
        // The address method may return nullptr, for instance when the street is empty; prest then
        // simply has no end element.
        Anexar(no.get(), GerarXMLEnderecoPrestador());
    }
    // The telephone passes through SomenteNumeros first, so the limits of 6 and 20 apply to its
    // result and not to the text as typed.
    Anexar(no.get(), AddNode(T::tcStr, "#1", "fone", 6, 20, 0,
                             platform::fxutil::SomenteNumeros(p.Contato.Telefone)));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "email", 1, 80, 0, p.Contato.Email));
    Anexar(no.get(), GerarXMLRegimeTributacao());
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLEnderecoPrestador() {
    const TEndereco& e = NFSe->Prestador.Endereco;
    // The issuer test repeats the one in GerarXMLPrestador, so the rule also holds when this
    // method is called on its own. An empty street drops the whole address, even if municipality
    // or CEP are filled.
    if (e.Endereco.isEmpty() || NFSe->tpEmit == TtpEmit::tePrestador)
        return nullptr;
    auto no = CreateElement(QStringLiteral("end"));
    // The municipality code decides between the two forms: filled means endNac, empty means
    // endExt. The country code is not consulted for the choice.
    if (!e.CodigoMunicipio.isEmpty())
        Anexar(no.get(), GerarXMLEnderecoNacionalPrestador());
    else
        Anexar(no.get(), GerarXMLEnderecoExteriorPrestador());
    GerarLogradouro(no.get(), e);
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLEnderecoNacionalPrestador() {
    const TEndereco& e = NFSe->Prestador.Endereco;
    // Only the provider has this CEP check; the taker and intermediary versions call
    // GerarEnderecoNacional directly.
    if (e.CEP.isEmpty())
        return nullptr;
    return GerarEnderecoNacional(e);
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLEnderecoExteriorPrestador() {
    return GerarEnderecoExterior(NFSe->Prestador.Endereco);
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLRegimeTributacao() {
    auto no = CreateElement(QStringLiteral("regTrib"));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "opSimpNac", 1, 1, 1, OptanteSNToStr(NFSe->OptanteSN),
                             QStringLiteral("Indicador do Optante pelo Simples Nacional")));
    // The Simples Nacional assessment regime is written for this one option value only, and it has
    // to sit between opSimpNac and regEspTrib.
    if (NFSe->OptanteSN == TOptanteSN::osnOptanteMEEPP)
        Anexar(no.get(), AddNode(T::tcStr, "#1", "regApTribSN", 1, 1, 1,
                                 RegimeApuracaoSNToStr(NFSe->RegimeApuracaoSN)));
    // The code for the special regime comes from the provider object, since the mapping is a
    // method of the owner. Without an owner the value stays empty, and the node is still requested
    // below.
    const QString regime =
        Owner() ? Owner()->RegimeEspecialTributacaoToStr(NFSe->RegimeEspecialTributacao)
                : QString();
    Anexar(no.get(), AddNode(T::tcStr, "#1", "regEspTrib", 1, 1, 1, regime,
                             QStringLiteral("Regime Especial de Tributação do ISSQN")));
    return no;
}

// ---- taker and intermediary ----

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarPessoa(const QString& tag,
                                                               const TIdentificacao& id,
                                                               const QString& nome,
                                                               const TEndereco& e,
                                                               const TContato& c, bool tomador) {
    // Builds toma and interm alike; only the tag and the tomador flag differ. The name is passed
    // as required here, unlike in prest, and both callers return early on an empty name, so it is
    // filled by the time this runs.
    auto no = CreateElement(tag);
    GerarIdentificacao(no.get(), id);
    Anexar(no.get(), AddNode(T::tcStr, "#1", "CAEPF", 1, 14, 0, id.CAEPF));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "IM", 1, 15, 0, id.InscricaoMunicipal));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "xNome", 1, 300, 1, nome));
    Anexar(no.get(), GerarEnderecoPessoa(e, tomador));
    Anexar(no.get(),
           AddNode(T::tcStr, "#1", "fone", 6, 20, 0, platform::fxutil::SomenteNumeros(c.Telefone)));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "email", 1, 80, 0, c.Email));
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarEnderecoPessoa(const TEndereco& e,
                                                                       bool tomador) {
    // No municipality and country 0 means no address was given, so no end element is made. Either
    // one of the two is enough to go on.
    if (e.CodigoMunicipio.isEmpty() && e.CodigoPais == 0)
        return nullptr;
    auto no = CreateElement(QStringLiteral("end"));
    // A filled municipality wins over the country. The four methods chosen here take no argument
    // and read the address from NFSe again, while the street below comes from e. The flag and e
    // must therefore belong to the same party, or city and street would come from different
    // people.
    if (!e.CodigoMunicipio.isEmpty())
        Anexar(no.get(), tomador ? GerarXMLEnderecoNacionalTomador()
                                 : GerarXMLEnderecoNacionalIntermediario());
    else
        Anexar(no.get(), tomador ? GerarXMLEnderecoExteriorTomador()
                                 : GerarXMLEnderecoExteriorIntermediario());
    GerarLogradouro(no.get(), e);
    return no;
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLTomador() {
    const TDadosTomador& t = NFSe->Tomador;
    // The name switches the whole group on: a taker with a document number but no name is not
    // written.
    if (t.RazaoSocial.isEmpty())
        return nullptr;
    return GerarPessoa(QStringLiteral("toma"), t.IdentificacaoTomador, t.RazaoSocial, t.Endereco,
                       t.Contato, true);
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLEnderecoTomador() {
    // Passes the taker's address together with true, which keeps the pair that GerarEnderecoPessoa
    // depends on matched.
    return GerarEnderecoPessoa(NFSe->Tomador.Endereco, true);
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLEnderecoNacionalTomador() {
    return GerarEnderecoNacional(NFSe->Tomador.Endereco);
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLEnderecoExteriorTomador() {
    return GerarEnderecoExterior(NFSe->Tomador.Endereco);
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLIntermediario() {
    const TDadosIntermediario& i = NFSe->Intermediario;
    // Same rule as for the taker: without a name there is no interm element, whatever else is
    // filled.
    if (i.RazaoSocial.isEmpty())
        return nullptr;
    return GerarPessoa(QStringLiteral("interm"), i.Identificacao, i.RazaoSocial, i.Endereco,
                       i.Contato, false);
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLEnderecoIntermediario() {
    // The flag is false here, so the city part is read from the intermediary too.
    return GerarEnderecoPessoa(NFSe->Intermediario.Endereco, false);
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLEnderecoNacionalIntermediario() {
    return GerarEnderecoNacional(NFSe->Intermediario.Endereco);
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLEnderecoExteriorIntermediario() {
    return GerarEnderecoExterior(NFSe->Intermediario.Endereco);
}

}  // namespace nfse::library
