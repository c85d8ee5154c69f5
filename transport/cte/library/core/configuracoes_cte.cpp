/*
 * Holds the code behind the CT-e settings: the tables that tie INI keys to members, and the
 * folders for documents, voidings and events. The base group classes use the tables to read and
 * write the CT-e keys, so a setting missing from its table is not stored. The folder methods
 * choose a base path and a literal and leave the levels for issuer, date and model to the
 * inherited GetPath.
 */
#include "transport/cte/library/core/configuracoes_cte.h"

#include "dfe/config/core/campos_ini.h"
#include "platform/base/ini_file.h"
#include "transport/shared/component/core/configuracoes_transporte.h"

namespace transport::cte {

using platform::base::TIniFile;
namespace ini = dfe::ini;

// ---- general ----

void TGeralConfCTe::SetModeloDF(TModeloCTe value) {
    // Model and numeric code change together here, so the code is never set on its own. Two models
    // may share a code: moCTe and moCTeSimp both give 57.
    modeloDF_ = value;
    modeloDFCodigo_ = ModeloCTeToStr(value).toInt();
}

const ini::TCampos<TGeralConfCTe>& TGeralConfCTe::Campos() {
    using G = TGeralConfCTe;
    using ini::TSecao;
    // ModeloDF is bound to its setter, not to the field, so a model read from the INI also updates
    // the numeric code. Enumerations are stored by ordinal, so reordering their members changes
    // the meaning of files already written.
    static const ini::TCampos<G> campos = {
        ini::PropriedadeEnum(TSecao::Sessao, "ModeloDF", 4, &G::ModeloDF, &G::SetModeloDF),
        ini::PropriedadeEnum(TSecao::Sessao, "VersaoDF", 3, &G::VersaoDF, &G::SetVersaoDF),
        ini::CampoEnum(TSecao::Sessao, "GerargIBSCBSEgTribSN", &G::GerargIBSCBSEgTribSN, 4),
    };
    return campos;
}

// ---- files ----

const ini::TCampos<TArquivosConfCTe>& TArquivosConfCTe::Campos() {
    using A = TArquivosConfCTe;
    using ini::TSecao;
    static const ini::TCampos<A> campos = {
        ini::Campo(TSecao::Sessao, "SalvarEvento", &A::SalvarEvento),
        ini::Campo(TSecao::Sessao, "SalvarApenasCTeProcessados", &A::SalvarApenasCTeProcessados),
        ini::Campo(TSecao::Sessao, "EmissaoPathCTe", &A::EmissaoPathCTe),
        ini::Campo(TSecao::Sessao, "NormatizarMunicipios", &A::NormatizarMunicipios),
        ini::Campo(TSecao::Sessao, "PathCTe", &A::PathCTe),
        ini::Campo(TSecao::Sessao, "PathInu", &A::PathInu),
        ini::Campo(TSecao::Sessao, "PathEvento", &A::PathEvento),
        ini::Campo(TSecao::Sessao, "PathArquivoMunicipios", &A::PathArquivoMunicipios),
    };
    return campos;
}

QString TArquivosConfCTe::GetPathCTe(const QDateTime& data, const QString& cnpj, const QString& ie,
                                     int modelo) {
    QString nome;
    switch (modelo) {
        // 0 asks for the component's own model. Settings without a component fall back to the CT-e
        // name.
        case 0:
            nome = owner_->Owner() ? owner_->Owner()->GetNomeModeloDFe()
                                   : ModeloCTeToPrefixo(TModeloCTe::moCTe);
            break;
        case 57:
            nome = ModeloCTeToPrefixo(TModeloCTe::moCTe);
            break;
        case 64:
            nome = ModeloCTeToPrefixo(TModeloCTe::moGTVe);
            break;
        case 67:
            nome = ModeloCTeToPrefixo(TModeloCTe::moCTeOS);
            break;
        default:
            break;
    }
    // The name goes in twice, as literal and as model level. It stays empty for an unlisted
    // number, and then the component's name, if there is one, fills the model level.
    return GetPath(PathCTe, nome, cnpj, ie, data, nome);
}

QString TArquivosConfCTe::GetPathInu(const QDateTime& data, const QString& cnpj,
                                     const QString& ie) {
    return GetPath(PathInu, QStringLiteral("Inu"), cnpj, ie, data);
}

QString TArquivosConfCTe::GetPathEvento(dfe::TFxTipoEvento tipoEvento, const QString& cnpj,
                                        const QString& ie, const QDateTime& data) {
    // GetPath yields the dated folder first, and the event type's level is then added below it, so
    // the type is always the innermost folder.
    return componente::PastaDoTipoEvento(
        GetPath(PathEvento, QStringLiteral("Evento"), cnpj, ie, data), tipoEvento,
        AdicionarLiteral);
}

}  // namespace transport::cte
