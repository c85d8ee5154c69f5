#include "transport/mdfe/library/core/configuracoes_mdfe.h"

#include "dfe/config/core/campos_ini.h"
#include "platform/base/ini_file.h"
#include "transport/shared/component/core/configuracoes_transporte.h"

namespace transport::mdfe {

using platform::base::TIniFile;
namespace ini = dfe::ini;

namespace {
constexpr int kMembrosVersao = 2;
}  // namespace

// ---- general ----

const ini::TCampos<TGeralConfMDFe>& TGeralConfMDFe::Campos() {
    using G = TGeralConfMDFe;
    static const ini::TCampos<G> campos = {
        ini::CampoEnum(ini::TSecao::Sessao, "VersaoDF", &G::VersaoDF, kMembrosVersao),
    };
    return campos;
}

// ---- files ----

const ini::TCampos<TArquivosConfMDFe>& TArquivosConfMDFe::Campos() {
    using A = TArquivosConfMDFe;
    using ini::TSecao;
    static const ini::TCampos<A> campos = {
        ini::Campo(TSecao::Sessao, "SalvarEvento", &A::SalvarEvento),
        ini::Campo(TSecao::Sessao, "SalvarApenasMDFeProcessados", &A::SalvarApenasMDFeProcessados),
        ini::Campo(TSecao::Sessao, "EmissaoPathMDFe", &A::EmissaoPathMDFe),
        ini::Campo(TSecao::Sessao, "NormatizarMunicipios", &A::NormatizarMunicipios),
        ini::Campo(TSecao::Sessao, "PathMDFe", &A::PathMDFe),
        ini::Campo(TSecao::Sessao, "PathEvento", &A::PathEvento),
        ini::Campo(TSecao::Sessao, "PathArquivoMunicipios", &A::PathArquivoMunicipios),
    };
    return campos;
}

QString TArquivosConfMDFe::GetPathMDFe(const QDateTime& data, const QString& cnpj,
                                       const QString& ie) {
    return GetPath(PathMDFe, QStringLiteral("MDFe"), cnpj, ie, data, QStringLiteral("MDFe"));
}

QString TArquivosConfMDFe::GetPathEvento(dfe::TFxTipoEvento tipoEvento, const QString& cnpj,
                                         const QString& ie, const QDateTime& data) {
    // An empty model name: the model level takes the component's model name.
    return componente::PastaDoTipoEvento(
        GetPath(PathEvento, QStringLiteral("Evento"), cnpj, ie, data), tipoEvento,
        AdicionarLiteral);
}

}  // namespace transport::mdfe
