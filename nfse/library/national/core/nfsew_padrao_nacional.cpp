/*
 * Turns one service invoice held in NFSe into the XML of a national DPS. GerarXml drives the run:
 * it settles the technical note from the configuration, rejects data that the note has no place
 * for, then empties the document, stores the version and the identifier, and hangs infDPS under
 * the root. GerarXmlInfDps reads that note and identifier back, so it depends on GerarXml having
 * set them first. It appends its children in schema order and leaves the larger groups to their
 * own methods. The note in force also decides where the recipient goes and what opens the IBS/CBS
 * group.
 */
#include "nfse/library/national/core/nfsew_padrao_nacional.h"

#include "nfse/library/config/core/provedor_nfse.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/model/core/nfse_exception.h"
#include "nfse/library/xml/core/campos_escrita.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/fxutil/texto.h"

namespace nfse::library {

using dfe::TFxXmlNode;
using T = dfe::TFxTipoCampo;

namespace {

// Left-padded with "0" to n characters, or its first n characters.
QString Ajustar(const QString& texto, int n) {
    return texto.size() > n ? texto.left(n) : texto.rightJustified(n, QLatin1Char('0'));
}

// Text that is not a whole number, or is too large for an int, counts as 0, which the callers
// treat as "no value". So " 12 " gives 12, "007" gives 7 and "A1" gives 0.
int ComoInteiro(const QString& texto) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

}  // namespace

QString TNFSeW_PadraoNacional::GerarIDDps(const QString& cMun, const QString& documento,
                                          const QString& serie, const QString& numero) {
    // Punctuation goes before the length is measured, so a masked CPF still has 11 characters and
    // gets type digit 1. City 3550308, document 11222333000181, series 1 and number 1 give 3550308
    // 2 11222333000181 00001 000000000000001 without the spaces: 7+1+14+5+15 = 42 characters.
    const QString doc = platform::fxutil::SomenteLetrasENumeros(documento).toUpper();
    return Ajustar(cMun.trimmed(), 7) +
           (doc.size() == 11 ? QStringLiteral("1") : QStringLiteral("2")) + Ajustar(doc, 14) +
           Ajustar(serie.trimmed(), 5) + Ajustar(numero.trimmed(), 15);
}

// Works in two phases: the checks come first and may throw, and the document, FpVersao and InfID
// change after the last check. Keep a new check above Document().Clear(), or a rejected invoice
// would leave a half-replaced document behind.
bool TNFSeW_PadraoNacional::GerarXml() {
    Configuracao();
    CarregarIniParamsTab(true);

    QString versaoNT;
    // Without an owner the text stays empty and the run goes on without a note.
    if (Owner())
        versaoNT = Ambiente == dfe::TFxTipoAmbiente::taProducao
                       ? Owner()->ConfigWebServices().Producao().VersaoNT
                       : Owner()->ConfigWebServices().Homologacao().VersaoNT;
    const QString nt = versaoNT.trimmed();
    bool reconhecida = true;
    if (nt.compare(QLatin1String("0"), Qt::CaseInsensitive) == 0)
        FpVersaoNT = TVersaoNTPadraoNacional::ntPNNenhuma;
    else if (nt.compare(QLatin1String("009.1.01"), Qt::CaseInsensitive) == 0)
        FpVersaoNT = TVersaoNTPadraoNacional::ntPN009v101;
    else if (nt.compare(QLatin1String("009.1.02"), Qt::CaseInsensitive) == 0)
        FpVersaoNT = TVersaoNTPadraoNacional::ntPN009v102;
    else {
        FpVersaoNT = TVersaoNTPadraoNacional::ntPNNenhuma;
        // Marks a text that matched nothing. Empty text also lands here but is accepted below as
        // "no note", the same as "0"; a value such as "009.1.03" raises the exception.
        reconhecida = false;
    }

    // Alerts belong to a single run, so the list is emptied before the first node is written.
    ListaDeAlertas().clear();
    if (!reconhecida && !nt.isEmpty())
        throw EFxNFSeException(QStringLiteral("VersaoNT do Padrao Nacional nao suportada: ") +
                               versaoNT);

    if (FpVersaoNT != TVersaoNTPadraoNacional::ntPNNenhuma) {
        if (VersaoNFSe != TVersaoNFSe::ve101)
            throw EFxNFSeException(QStringLiteral("NT009 exige a versao XML 1.01 da DPS."));
        const TIBSCBSDPS& ibs = NFSe->IBSCBS;
        if (ibs.finNFSe != TfinNFSe::fnfsRegular)
            throw EFxNFSeException(QStringLiteral(
                "NT009: finalidade nao suportada pelo pacote de producao restrita de 20/10/2026."));
        // The recipient must agree with indDest in both directions: a name is refused when taker,
        // acquirer and recipient are the same, and its absence is refused when only taker and
        // acquirer are the same.
        if ((ibs.indDest == TindDest::idTomadorAdquirenteDestinatarioIguais &&
             !ibs.dest.xNome.isEmpty()) ||
            (ibs.indDest == TindDest::idTomadorAdquirenteIguais && ibs.dest.xNome.isEmpty()))
            throw EFxNFSeException(
                QStringLiteral("NT009: informe o destinatario conforme indDest."));
        const TValores& v = NFSe->Servico.Valores;
        // A non-zero ValorDeducoes is refused unless it equals vCalcDR. A deduction document or a
        // reimbursement document is refused whatever its amount.
        if ((v.ValorDeducoes != Currency() && v.ValorDeducoes != NFSe->infNFSe.valores.vCalcDR) ||
            !v.DocDeducao.IsEmpty() || !ibs.valores.gReeRepRes.documentos.IsEmpty())
            throw EFxNFSeException(
                QStringLiteral("NT009: vDedRed e gReeRepRes nao existem no leiaute NT 009; use "
                               "vAjusteBCISSQN, pAjusteBCISSQN ou docAjusteBC."));
    }

    Document().Clear();
    // Note 009.1.02 has a layout version of its own. Under 009.1.01 the version still comes from
    // VersaoNFSe, which the check above has fixed at ve101.
    FpVersao = FpVersaoNT == TVersaoNTPadraoNacional::ntPN009v102 ? QStringLiteral("1.02")
                                                                  : VersaoNFSeToStr(VersaoNFSe);

    const QString documento =
        CNPJEmitente.isEmpty() ? NFSe->Prestador.IdentificacaoPrestador.CpfCnpj : CNPJEmitente;
    // Must run before GerarXmlInfDps, which copies this ID into the attribute of infDPS. With the
    // "DPS" prefix the identifier is 45 characters long. CNPJEmitente, when filled, takes
    // precedence over the provider's own document.
    NFSe->InfID.ID = QStringLiteral("DPS") + GerarIDDps(QString::number(CodMunEmit), documento,
                                                        NFSe->IdentificacaoRps.Serie,
                                                        NFSe->IdentificacaoRps.Numero);

    auto raiz = CreateElement(QStringLiteral("DPS"));
    const QString ns = Owner() ? Owner()->ConfigMsgDados().LoteRps.xmlns : QString();
    if (!ns.isEmpty())
        raiz->SetNamespace(ns, PrefixoPadrao());
    raiz->SetAttribute(QStringLiteral("versao"), FpVersao);
    // The raw pointer is taken before the move because raiz is empty afterwards; the document then
    // owns the node and keeps it alive for the append below.
    TFxXmlNode* dps = raiz.get();
    Document().SetRoot(std::move(raiz));

    if (FormatoDiscriminacao != TFormatoDiscriminacao::fdNenhum)
        GerarDiscriminacao();

    Anexar(dps, GerarXmlInfDps());
    return true;
}

// A cLocEmi that is not a number is handled like an empty one, so the address of the party named
// by tpEmit decides. With cLocEmi empty, tpEmit teTomador and a taker in 4106902, the result is
// 4106902.
int TNFSeW_PadraoNacional::ObterCodigoLocalEmissao() const {
    int codigo = ComoInteiro(NFSe->cLocEmi);
    if (codigo == 0) {
        switch (NFSe->tpEmit) {
            case TtpEmit::tePrestador:
                codigo = ComoInteiro(NFSe->Prestador.Endereco.CodigoMunicipio);
                break;
            case TtpEmit::teTomador:
                codigo = ComoInteiro(NFSe->Tomador.Endereco.CodigoMunicipio);
                break;
            case TtpEmit::teIntermediario:
                codigo = ComoInteiro(NFSe->Intermediario.Endereco.CodigoMunicipio);
                break;
        }
    }
    return codigo;
}

// One of the three is enough: a work code, a Cib or the postal code of the work's address.
bool TNFSeW_PadraoNacional::TemConstrucaoCivil() const {
    const TDadosConstrucaoCivil& c = NFSe->ConstrucaoCivil;
    return !c.CodigoObra.isEmpty() || !c.Cib.isEmpty() || !c.Endereco.CEP.isEmpty();
}

std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXmlInfDps() {
    auto inf = CreateElement(QStringLiteral("infDPS"));
    TFxXmlNode* no = inf.get();
    // The name of the ID attribute comes from the configuration; when it is empty, infDPS is
    // written without the attribute.
    const QString identificador = Owner() ? Owner()->ConfigGeral().Identificador : QString();
    if (!identificador.isEmpty())
        no->SetAttribute(identificador, NFSe->InfID.ID);
    const bool nt = FpVersaoNT != TVersaoNTPadraoNacional::ntPNNenhuma;

    Anexar(no, AddNode(T::tcStr, "#1", "tpAmb", 1, 1, 1, dfe::TipoAmbienteToStr(Ambiente)));
    // The RPS date wins; a zero date means it is not set and DataEmissao is used.
    const TDateTime data = NFSe->DataEmissaoRps != 0 ? NFSe->DataEmissaoRps : NFSe->DataEmissao;
    const QDateTime momento = platform::base::TDateTimeToDateTime(data);
    const QString dhEmi =
        momento.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
        platform::fxutil::TimeZoneConf::Global().OffsetTexto(momento, NFSe->Prestador.Endereco.UF);
    // The length is fixed at 25: 19 characters of date and time plus a 6-character offset such as
    // -03:00, looked up for the provider's state at that moment.
    Anexar(no,
           AddNode(T::tcStr, "#1", "dhEmi", 25, 25, 1, dhEmi, QStringLiteral("Data de emissão")));
    Anexar(no, AddNode(T::tcStr, "#1", "verAplic", 1, 20, 1, NFSe->verAplic));

    // The schema takes digits only: another series is written as 0 and named in an alert.
    const QString serie = NFSe->IdentificacaoRps.Serie.trimmed();
    Anexar(no, AddNode(T::tcInt, "#1", "serie", TamMinimo, 5, 1, ComoInteiro(serie)));
    if (!serie.isEmpty() && !platform::fxutil::ApenasDigitos(serie))
        AdicionarAlerta(QStringLiteral("#1"), QStringLiteral("serie"),
                        QStringLiteral("Conteúdo inválido [") + serie + QLatin1Char(']'));
    Anexar(no, AddNode(T::tcStr, "#1", "nDPS", 1, 15, 1, NFSe->IdentificacaoRps.Numero));
    Anexar(no, AddNode(T::tcDat, "#1", "dCompet", 10, 10, 1, escrita::Data(NFSe->Competencia)));
    Anexar(no, AddNode(T::tcStr, "#1", "tpEmit", 1, 1, 1, tpEmitToStr(NFSe->tpEmit)));
    Anexar(no, AddNode(T::tcStr, "#1", "cMotivoEmisTI", 1, 1, 0,
                       cMotivoEmisTIToStr(NFSe->cMotivoEmisTI)));
    if (nt)
        Anexar(no, AddNode(T::tcStr, "#1", "finNFSe", 1, 1, 1, finNFSeToStr(NFSe->IBSCBS.finNFSe)));
    Anexar(no, AddNode(T::tcStr, "#1", "chNFSeRej", 50, 50, 0, NFSe->chNFSeRej));
    Anexar(no, AddNode(T::tcInt, "#1", "cLocEmi", 7, 7, 1, ObterCodigoLocalEmissao()));

    if (!NFSe->subst.chSubstda.isEmpty())
        Anexar(no, GerarXMLSubstituicao());
    Anexar(no, GerarXMLPrestador());
    if (!NFSe->Tomador.RazaoSocial.isEmpty())
        Anexar(no, GerarXMLTomador());

    const TIBSCBSDPS& ibs = NFSe->IBSCBS;
    // Under a note the recipient is a child of infDPS, placed between the taker and the
    // intermediary. Without a note it is not written here and instead helps to open the IBS/CBS
    // group below. A name above 150 characters raises an alert but does not stop the run.
    if (nt) {
        Anexar(no, AddNode(T::tcStr, "#1", "indDest", 1, 1, 1, indDestToStr(ibs.indDest)));
        if (ibs.dest.xNome.size() > 150)
            AdicionarAlerta(QStringLiteral("#1"), QStringLiteral("xNome"),
                            QStringLiteral("Tamanho maior que o máximo permitido"));
        if (!ibs.dest.xNome.isEmpty() && GerarDest)
            Anexar(no, GerarXMLDestinatario(ibs.dest));
    }
    if (!NFSe->Intermediario.RazaoSocial.isEmpty())
        Anexar(no, GerarXMLIntermediario());
    Anexar(no, GerarXMLServico());
    Anexar(no, GerarXMLValores());

    // The group is opened by a property code, postal code or foreign postal code, or by a CST,
    // with or without a note. A recipient's name counts only without a note, since under one it
    // has been written above; a property city, movable goods and condominium charges count only
    // under a note.
    const bool grupoIBSCBS = (!nt && !ibs.dest.xNome.isEmpty()) || !ibs.imovel.cCIB.isEmpty() ||
                             !ibs.imovel.ender.CEP.isEmpty() ||
                             !ibs.imovel.ender.endExt.cEndPost.isEmpty() ||
                             (nt && (ibs.imovel.cMun > 0 || !ibs.bensMoveis.IsEmpty() ||
                                     !ibs.condominios.gCobranca.IsEmpty())) ||
                             ibs.valores.trib.gIBSCBS.CST != TCSTIBSCBS::cstNenhum;
    if (grupoIBSCBS)
        Anexar(no, GerarXMLIBSCBSDPS(ibs));
    return inf;
}

// Returns null when no replaced key is given, so a direct call without one builds no empty group.
// The reason text is optional, but when present its length range is 15 to 255.
std::unique_ptr<TFxXmlNode> TNFSeW_PadraoNacional::GerarXMLSubstituicao() {
    if (NFSe->subst.chSubstda.isEmpty())
        return nullptr;
    auto no = CreateElement(QStringLiteral("subst"));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "chSubstda", 1, 50, 1, NFSe->subst.chSubstda));
    Anexar(no.get(),
           AddNode(T::tcStr, "#1", "cMotivo", 2, 2, 1, cMotivoToStr(NFSe->subst.cMotivo)));
    Anexar(no.get(), AddNode(T::tcStr, "#1", "xMotivo", 15, 255, 0, NFSe->subst.xMotivo));
    return no;
}

}  // namespace nfse::library
