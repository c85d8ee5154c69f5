#include "nfse/library/national/core/regimes_padrao_nacional.h"

namespace nfse::library::padrao_nacional {

namespace {

struct Regime {
    TnfseRegimeEspecialTributacao valor;
    const char* codigo;
    const char* descricao;
};

using R = TnfseRegimeEspecialTributacao;
constexpr Regime kRegimes[] = {
    {R::retNenhum, "0", "0 - Nenhum"},
    {R::retCooperativa, "1", "1 - Cooperativa"},
    {R::retEstimativa, "2", "2 - Estimativa"},
    {R::retMicroempresaMunicipal, "3", "3 - Microempresa Municipal"},
    {R::retNotarioRegistrador, "4", "4 - Notário ou Registrador"},
    {R::retISSQNAutonomos, "5", "5 - Profissional Autônomo"},
    {R::retSociedadeProfissionais, "6", "6 - Sociedade de Profissionais"},
    {R::retOutros, "9", "9 - Outros"},
};

}  // namespace

QString RegimeNacionalParaCodigo(TnfseRegimeEspecialTributacao t) {
    for (const Regime& r : kRegimes)
        if (r.valor == t)
            return QString::fromUtf8(r.codigo);
    return QString();
}

TnfseRegimeEspecialTributacao RegimeNacionalDoCodigo(bool& ok, const QString& s) {
    for (const Regime& r : kRegimes) {
        if (s.compare(QString::fromUtf8(r.codigo), Qt::CaseInsensitive) == 0) {
            ok = true;
            return r.valor;
        }
    }
    ok = false;
    return TnfseRegimeEspecialTributacao::retNenhum;
}

QString RegimeNacionalDescricao(TnfseRegimeEspecialTributacao t) {
    for (const Regime& r : kRegimes)
        if (r.valor == t)
            return QString::fromUtf8(r.descricao);
    return QString();
}

}  // namespace nfse::library::padrao_nacional
