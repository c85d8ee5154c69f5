#include "transport/ciot/library/core/configuracoes_ciot.h"

#include "dfe/config/core/campos_ini.h"
#include "dfe/config/core/ini_segredo.h"
#include "platform/base/ini_file.h"

namespace transport::ciot {

using platform::base::TIniFile;
namespace ini = dfe::ini;

namespace {

// A field that Assign leaves alone.
template <class G>
ini::TCampo<G> SemCopia(ini::TCampo<G> campo) {
    campo.Copiar = nullptr;
    return campo;
}

// A secret text of the group: written only encrypted with the installation's key (nothing while
// that key is empty); read only when present and readable with that key, else kept.
ini::TCampo<TGeralConfCIOT> SegredoCIOT(const char* chave, QString TGeralConfCIOT::*m) {
    return {ini::TSecao::Sessao, chave,
            [m](const TGeralConfCIOT& g, TIniFile& f, const QString& s, const QString& k) {
                if (!g.Owner()->ChaveCryptINI.isEmpty())
                    f.WriteString(s, k, g.Owner()->CifrarSegredo((g.*m).toUtf8()));
            },
            [m](TGeralConfCIOT& g, const TIniFile& f, const QString& s, const QString& k, bool) {
                const QByteArray& chaveIni = g.Owner()->ChaveCryptINI;
                if (chaveIni.isEmpty() || !f.ValueExists(s, k))
                    return;
                const auto valor = dfe::DecifrarSegredoINI(f.ReadString(s, k, QString()), chaveIni);
                if (valor)
                    g.*m = QString::fromUtf8(*valor);
            },
            nullptr};
}

}  // namespace

// ---- general ----

const ini::TCampos<TGeralConfCIOT>& TGeralConfCIOT::Campos() {
    using G = TGeralConfCIOT;
    using ini::TSecao;
    static const ini::TCampos<G> campos = {
        SemCopia(ini::CampoEnum(TSecao::Sessao, "Integradora", &G::Integradora,
                                kMembrosCIOTIntegradora)),
        ini::CampoEnum(TSecao::Sessao, "VersaoDF", &G::VersaoDF, kMembrosVersaoCIOT),
        SemCopia(ini::Campo(TSecao::Sessao, "Usuario", &G::Usuario)),
        SegredoCIOT("Senha", &G::Senha),
        SemCopia(ini::Campo(TSecao::Sessao, "CNPJEmitente", &G::CNPJEmitente)),
        SegredoCIOT("HashIntegrador", &G::HashIntegrador),
    };
    return campos;
}

// ---- files ----

const ini::TCampos<TArquivosConfCIOT>& TArquivosConfCIOT::Campos() {
    using A = TArquivosConfCIOT;
    using ini::TSecao;
    static const ini::TCampos<A> campos = {
        ini::Campo(TSecao::Sessao, "EmissaoPathCIOT", &A::EmissaoPathCIOT),
        ini::Campo(TSecao::Sessao, "PathCIOT", &A::PathCIOT),
    };
    return campos;
}

QString TArquivosConfCIOT::GetPathCIOT(platform::base::TDateTime data, const QString& cnpj) {
    const QString ciot = QStringLiteral("CIOT");
    const QDateTime dia = data == 0 ? QDateTime() : platform::base::TDateTimeToDateTime(data);
    return GetPath(PathCIOT, ciot, cnpj, QString(), dia, ciot);
}

// ---- configuration ----

TConfiguracoesCIOT::TConfiguracoesCIOT(dfe::TDonoConfiguracoes* owner)
    : TConfiguracoes(owner, false) {
    CriarGrupos();
    SessaoIni = QStringLiteral("CIOT");
}

void TConfiguracoesCIOT::Assign(const dfe::TConfiguracoes& source) {
    Geral().Assign(source.Geral());
    WebServices().Assign(source.WebServices());
    Certificados().Assign(source.Certificados());
    Arquivos().Assign(source.Arquivos());
}

std::unique_ptr<dfe::TGeralConf> TConfiguracoesCIOT::CreateGeralConf() {
    return std::make_unique<TGeralConfCIOT>(this);
}

std::unique_ptr<dfe::TWebServicesConf> TConfiguracoesCIOT::CreateWebServicesConf() {
    // Named before the file settings are made, which derive IniServicos from it.
    auto ws = TConfiguracoes::CreateWebServicesConf();
    ws->ResourceName = QStringLiteral("FxCIOTServicos");
    return ws;
}

std::unique_ptr<dfe::TArquivosConf> TConfiguracoesCIOT::CreateArquivosConf() {
    return std::make_unique<TArquivosConfCIOT>(this);
}

}  // namespace transport::ciot
