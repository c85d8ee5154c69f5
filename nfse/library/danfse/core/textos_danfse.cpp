/*
 * Maps the codes of an NFS-e to the Portuguese wording printed on the national DANFSe. The
 * functions keep no state and do not depend on each other; those that take a single enumeration
 * are plain switches, while RegimeApuracao and Beneficio take the whole document because their
 * text depends on more than one field. Every switch ends in a default, so a value without its own
 * case still prints something and raises no error.
 */
#include "nfse/library/danfse/core/textos_danfse.h"

#include "nfse/library/model/core/nfse.h"

namespace nfse::library::danfse {

QString Emitente(TtpEmit t) {
    switch (t) {
        case TtpEmit::tePrestador:
            return QStringLiteral("Prestador do Serviço");
        case TtpEmit::teTomador:
            return QStringLiteral("Tomador do Serviço");
        default:
            return QStringLiteral("Intermediário do Serviço");
    }
}

QString SimplesNacional(TOptanteSN o) {
    switch (o) {
        case TOptanteSN::osnNaoOptante:
            return QStringLiteral("Não Optante");
        case TOptanteSN::osnOptanteMEI:
            return QStringLiteral("Optante - Microempreendedor Individual (MEI)");
        // Takes ME/EPP and whatever value is not named above, so an enumerator added later would
        // print this text until it gets its own case.
        default:
            return QStringLiteral("Optante - MicroEmpresa EPP");
    }
}

QString RegimeApuracao(const TNFSe& n) {
    // Without this test the default below would print a regime for a document that does not opt,
    // or that opts as MEI.
    if (n.OptanteSN != TOptanteSN::osnOptanteMEEPP)
        return QStringLiteral("-");
    switch (n.RegimeApuracaoSN) {
        case TRegimeApuracaoSN::raFederaisMunicipalpeloSN:
            return QStringLiteral("Federais e Municipal pelo SN");
        case TRegimeApuracaoSN::raFederaisSN:
            return QStringLiteral("Federais pelo SN");
        default:
            return QStringLiteral("Federais e Municipal fora SN");
    }
}

QString TributacaoISSQN(TtribISSQN t) {
    switch (t) {
        case TtribISSQN::tiOperacaoTributavel:
            return QStringLiteral("Operação Tributável");
        case TtribISSQN::tiImunidade:
            return QStringLiteral("Imunidade");
        case TtribISSQN::tiExportacao:
            return QStringLiteral("Exportação");
        default:
            return QStringLiteral("Não Incidência");
    }
}

QString RegimeEspecial(TnfseRegimeEspecialTributacao r) {
    using R = TnfseRegimeEspecialTributacao;
    switch (r) {
        case R::retMicroempresaMunicipal:
            return QStringLiteral("Microempresa Municipal");
        case R::retEstimativa:
            return QStringLiteral("Estimativa");
        case R::retSociedadeProfissionais:
            return QStringLiteral("Sociedade Profissionais");
        case R::retCooperativa:
            return QStringLiteral("Cooperativa");
        case R::retOutros:
            return QStringLiteral("Outros");
        case R::retISSQNAutonomos:
            return QStringLiteral("Autonomos");
        case R::retNotarioRegistrador:
            return QStringLiteral("Notario Registrador");
        // Covers retNenhum and also members such as retMicroempresarioIndividual and retLucroReal,
        // which have no wording of their own here.
        default:
            return QStringLiteral("Nenhum");
    }
}

QString Imunidade(TtpImunidade t) {
    switch (t) {
        case TtpImunidade::timImunidade:
            return QStringLiteral("Imunidade");
        case TtpImunidade::timPatrimonio:
            return QStringLiteral("Patrimonio");
        case TtpImunidade::timTemplos:
            return QStringLiteral("Templos");
        case TtpImunidade::timPatrimonioPartidos:
            return QStringLiteral("Patrimonio Partidos");
        case TtpImunidade::timLivros:
            return QStringLiteral("Livros");
        case TtpImunidade::timFonogramas:
            return QStringLiteral("Fonogramas");
        default:
            return QStringLiteral("-");
    }
}

QString Suspensao(TtpSusp t) {
    switch (t) {
        case TtpSusp::tsDecisaoJudicial:
            return QStringLiteral("Decisão Judicial");
        case TtpSusp::tsProcessoAdm:
            return QStringLiteral("Processo Administrativo");
        default:
            return QStringLiteral("Não");
    }
}

QString Beneficio(const TNFSe& n) {
    // Blanks around the authority's code are dropped: " 3 " counts as 3, and a field holding just
    // blanks counts as missing.
    QString codigo = n.infNFSe.valores.tpBM.trimmed();
    // The fallback is taken on an empty code, not on an unknown one: with 9 from the authority and
    // tbIsencao in the document, the result is the dash and not the document's benefit.
    if (codigo.isEmpty())
        codigo = tpBMToStr(n.Servico.Valores.tribMun.tpBM);
    if (codigo == QLatin1String("1"))
        return QStringLiteral("Isenção");
    if (codigo == QLatin1String("2"))
        return QStringLiteral("Redução da BC (em porcentagem)");
    if (codigo == QLatin1String("3"))
        return QStringLiteral("Redução da BC (em valor)");
    if (codigo == QLatin1String("4"))
        return QStringLiteral("Alíquota Diferenciada");
    return QStringLiteral("-");
}

QString Retencao(TtpRetISSQN t) {
    switch (t) {
        case TtpRetISSQN::trRetidoPeloTomador:
            return QStringLiteral("Retido Pelo Tomador");
        case TtpRetISSQN::trRetidoPeloIntermediario:
            return QStringLiteral("Retido Pelo Intermediário");
        default:
            return QStringLiteral("Não Retido");
    }
}

}  // namespace nfse::library::danfse
