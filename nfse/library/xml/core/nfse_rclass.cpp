/*
 * Common ground for the NFS-e document readers: configuration taken from the owning provider,
 * entry points a derived reader overrides, and helpers that bring codes, rates and links to one
 * form. Construction runs the base configuration, after which the creator fills the public context
 * members and calls LerXml or LerIni. LerIni resolves the layout version first and then hands the
 * INI to the generic RPS reading. The service-code helpers share ParamsTab, IniParamsTab and the
 * two load markers, so a description lookup depends on what was loaded before. Without an owner
 * the configuration steps do nothing.
 */
#include "nfse/library/xml/core/nfse_rclass.h"

#include "dfe/base/core/dfe_exception.h"
#include "dfe/xml/core/xml_base.h"
#include "nfse/library/config/core/provedor_nfse.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/xml/core/tabela_servicos.h"
#include "platform/fxutil/texto.h"

namespace nfse::library {

TNFSeRClass::TNFSeRClass(IFxNFSeXProvider* aOwner) : owner_(aOwner) {
    TNFSeRClass::Configuracao();
}

TNFSeRClass::~TNFSeRClass() = default;

bool TNFSeRClass::LerXml() {
    throw dfe::EFxDFeException(NomeClasse() + QStringLiteral(".LerXml, não implementado"));
}

void TNFSeRClass::DefinirVersaoNT() {
    if (!owner_)
        return;
    const bool homologacao = owner_->ConfigGeral().Ambiente == dfe::TFxTipoAmbiente::taHomologacao;
    // VersaoNT is kept per environment, so the general configuration's Ambiente picks the side;
    // the reader's own Ambiente member plays no part.
    const QString versao = homologacao ? owner_->ConfigWebServices().Homologacao().VersaoNT
                                       : owner_->ConfigWebServices().Producao().VersaoNT;
    bool ok = false;
    FpVersaoNT = StrToVersaoNTPadraoNacional(ok, versao);
}

bool TNFSeRClass::LerIni() {
    DefinirVersaoNT();
    const platform::base::TMemIniFile ini = platform::base::CarregarIni(Arquivo());
    const QString tipo =
        ini.ReadString(QStringLiteral("IdentificacaoNFSe"), QStringLiteral("TipoXML"), QString());
    if (tipo.isEmpty() || tipo == QLatin1String("RPS"))
        LerIniRpsGenerico(ini);
    return true;
}

void TNFSeRClass::Configuracao() {
    if (!owner_)
        return;
    TConfigGeral& geral = owner_->ConfigGeral();
    FpQuebradeLinha = geral.QuebradeLinha;
    // This writes to the provider's own configuration, not to the reader, so the value stays in
    // force after the reader is gone.
    geral.ImprimirLocalPrestServ =
        !geral.Params().TemParametro(QStringLiteral("NaoImprimirLocalPrestServ"));
}

bool TNFSeRClass::VerificarSeXmlEhNFSe(const QString& aXML) {
    // Matching the closing tags keeps attributes in the opening tag from mattering.
    const QString t = dfe::RemoverPrefixosConhecidos(aXML).toLower();
    return t.contains(QLatin1String("/infnfse>")) ||
           t.contains(QLatin1String("/identificacaonfse>"));
}

QString TNFSeRClass::NormatizarXml(const QString& aXML) {
    return aXML;
}

void TNFSeRClass::CarregarIniParamsTab(bool SomenteUmaVez) {
    CarregarIniTabelaServicos(owner_, SomenteUmaVez, FpIniParamsTabCarregado, ParamsTab,
                              IniParamsTab, FpLinhasCarregadas);
}

QString TNFSeRClass::ItemListaServicoDescricao(const QString& Codigo) {
    return DescricaoTabelaServicos(owner_, IniParamsTab, ParamsTab, FpLinhasCarregadas, Codigo);
}

QString TNFSeRClass::NormatizarItemListaServico(const QString& Codigo) {
    if (Codigo.size() > 5)
        return Codigo;
    // Five characters or fewer are rebuilt from their digits: "7.02" gives 702, then "07.02" as
    // the short form and "00.07.02" as the long one.
    int n = platform::fxutil::SomenteNumeros(Codigo).toInt();
    // Below 100 there is only an item number, so subitem 01 is added: 7 becomes 701, which reads
    // "07.01".
    if (n < 100)
        n = n * 100 + 1;
    const QString curto4 = QString::number(n).rightJustified(4, QLatin1Char('0'));
    const QString curto = curto4.left(2) + QLatin1Char('.') + curto4.mid(2, 2);
    const QString longo6 = QString::number(n).rightJustified(6, QLatin1Char('0'));
    const QString longo =
        longo6.left(2) + QLatin1Char('.') + longo6.mid(2, 2) + QLatin1Char('.') + longo6.mid(4, 2);
    // The long form is returned only if the table has a description for it, so the result depends
    // on the loaded table.
    return ItemListaServicoDescricao(longo).isEmpty() ? curto : longo;
}

double TNFSeRClass::NormatizarAliquota(double Aliquota) {
    // A value below 1 is taken as a fraction: 0.05 gives 5, while 1 and 5 come back unchanged.
    return Aliquota < 1 ? Aliquota * 100 : Aliquota;
}

QString TNFSeRClass::NormatizarCodigoMunicipio(const QString& Codigo) {
    if (Codigo.size() > 6)
        return Codigo;
    bool ok = false;
    int resto = Codigo.mid(2, 5).toInt(&ok);
    // With no digits after the first two, "35" ends as "3500000".
    if (!ok)
        resto = 0;
    return Codigo.left(2) + QString::number(resto).rightJustified(5, QLatin1Char('0'));
}

void TNFSeRClass::ObterNomeMunicipioUF(int Codigo, QString& xUF, QString& xMunicipio) const {
    NomeMunicipioUF(IniParams, Codigo, xUF, xMunicipio);
}

void TNFSeRClass::LerCampoLink() {
    if (!NFSe || !NFSe->Link.isEmpty())
        return;
    const QString& outras = NFSe->OutrasInformacoes;
    // The search uses a lower-case copy, but the link is cut from the original text so that its
    // case survives.
    const QString minusculas = outras.toLower();
    int i = minusculas.indexOf(QLatin1String("http://"));
    if (i < 0)
        i = minusculas.indexOf(QLatin1String("https://"));
    QString link;
    if (i >= 0) {
        // Only a space ends the address; without one the link runs to the end of the text.
        const int fim = outras.indexOf(QLatin1Char(' '), i);
        link = fim < 0 ? outras.mid(i) : outras.mid(i, fim - i);
    } else if (owner_) {
        // Both environments' templates are passed along with Ambiente, leaving LinkNFSe to build
        // the address.
        TLinkNFSeParam p;
        p.Ambiente = static_cast<int>(owner_->ConfigGeral().Ambiente);
        p.ProLinkURL = owner_->ConfigWebServices().Producao().LinkURL;
        p.HomLinkURL = owner_->ConfigWebServices().Homologacao().LinkURL;
        p.xMunicipio = owner_->ConfigGeral().xMunicipio;
        link = NFSe->LinkNFSe(&p);
    }
    NFSe->Link = link.trimmed();
}

}  // namespace nfse::library
