/*
 * Maps the NF-e settings to INI keys and works out the folders for document, voiding and event
 * files. Two static tables hold one entry per key, saying how it is written, read and copied;
 * where a value has a rule of its own, the entry goes through the setter, so a loaded value takes
 * the same form as one set in code. The configuration class overrides the factory methods of its
 * base so that its groups are the NF-e types, which its typed accessors rely on when they cast.
 */
#include "dfe/nfe/core/configuracoes_nfe.h"

#include <QDir>
#include <QRegularExpression>

#include "dfe/config/core/campos_ini.h"
#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "platform/base/ini_file.h"

namespace dfe::nfe {

using platform::base::TIniFile;

namespace {

// Empty text does not match, so an empty id in the INI counts as not numeric. Callers trim first,
// since "$" would also match before a final line break.
bool SomenteDigitos(const QString& s) {
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    return digitos.match(s).hasMatch();
}

}  // namespace

// ---- general ----

void TGeralConfNFe::SetModeloDF(TModeloDF value) {
    // The enum and its numeric code must change together: moNFCe gives 65 and moNFe 55. Writing
    // modeloDF_ elsewhere would leave ModeloDFCodigo() out of step.
    modeloDF_ = value;
    modeloDFCodigo_ = ModeloDFToStr(value).toInt();
}

void TGeralConfNFe::SetIdCSC(const QString& value) {
    const QString id = value.trimmed();
    if (id.isEmpty()) {
        idCSC_.clear();
        return;
    }
    // A non-numeric id would give QR codes the authority refuses without saying why.
    if (!SomenteDigitos(id))
        throw EFxNFeException(
            QStringLiteral("IdCSC inválido: %1. Informe somente números.").arg(value));
    // Reached only after the digit check, so a refused value leaves the old id. Padding never
    // cuts: "7" becomes "000007", while "1234567" keeps its seven digits.
    idCSC_ = id.rightJustified(6, QLatin1Char('0'));
}

void TGeralConfNFe::SetCSC(const QString& value) {
    csc_ = value.trimmed();
}

const ini::TCampos<TGeralConfNFe>& TGeralConfNFe::Campos() {
    using G = TGeralConfNFe;
    using ini::TSecao;
    // Built on the first call and shared by the instances, so the lambdas capture nothing and get
    // the object as a parameter. Entry order is file order, which the INI test compares as text.
    static const ini::TCampos<G> campos = {
        // Loading never fails: an id that is not a number is left empty, and the QR step
        // then refuses the missing security code.
        {TSecao::Sessao, "IdCSC",
         [](const G& g, TIniFile& ini, const QString& s, const QString& k) {
             ini.WriteString(s, k, g.idCSC_);
         },
         [](G& g, const TIniFile& ini, const QString& s, const QString& k, bool) {
             if (!ini.ValueExists(s, k))
                 return;
             // The digit test runs before SetIdCSC, so its exception cannot be raised while
             // loading: "15" loads as "000015", "ABC" as empty.
             const QString id = ini.ReadString(s, k, g.idCSC_).trimmed();
             if (SomenteDigitos(id))
                 g.SetIdCSC(id);
             else
                 g.idCSC_.clear();
         },
         [](G& g, const G& o) { g.idCSC_ = o.idCSC_; }},
        // The security code goes to the file only encrypted; without the installation's key
        // nothing is written (and no earlier value is left behind). Read only when present.
        {TSecao::Sessao, "CSC",
         [](const G& g, TIniFile& ini, const QString& s, const QString& k) {
             // The key and the cipher belong to the owning configuration, so the group needs an
             // owner before it is saved.
             if (!g.Owner()->ChaveCryptINI.isEmpty())
                 ini.WriteString(s, k, g.Owner()->CifrarSegredo(g.csc_.toUtf8()));
             else if (ini.ValueExists(s, k))
                 ini.DeleteKey(s, k);
         },
         [](G& g, const TIniFile& ini, const QString& s, const QString& k, bool) {
             // A key that is present replaces the code even when decryption yields nothing; a
             // missing key leaves the current code.
             if (ini.ValueExists(s, k))
                 g.SetCSC(QString::fromUtf8(
                     g.Owner()->DecifrarSegredo(ini.ReadString(s, k, QString()))));
         },
         [](G& g, const G& o) { g.SetCSC(o.csc_); }},
        ini::PropriedadeEnum(TSecao::Sessao, "ModeloDF", 2, &G::ModeloDF, &G::SetModeloDF),
        ini::CampoEnum(TSecao::Sessao, "VersaoDF", &G::versaoDF_, 4),
        ini::Campo(TSecao::Sessao, "AtualizarXMLCancelado", &G::AtualizarXMLCancelado),
        ini::CampoEnum(TSecao::Sessao, "VersaoQRCode", &G::VersaoQRCode, 4),
        ini::Campo(TSecao::Sessao, "CamposFatObrigatorios", &G::CamposFatObrigatorios),
        ini::CampoEnum(TSecao::Sessao, "TagNT2018005", &G::ForcarGerarTagRejeicao938, 4),
        ini::CampoEnum(TSecao::Sessao, "ForcarGerarTagRejeicao906", &G::ForcarGerarTagRejeicao906,
                       4),
        ini::CampoEnum(TSecao::Sessao, "GerargIBSCBSEgTribSN", &G::GerargIBSCBSEgTribSN, 4),
    };
    return campos;
}

// ---- files ----

const ini::TCampos<TArquivosConfNFe>& TArquivosConfNFe::Campos() {
    using A = TArquivosConfNFe;
    using ini::TSecao;
    static const ini::TCampos<A> campos = {
        ini::Campo(TSecao::Sessao, "SalvarEvento", &A::SalvarEvento),
        ini::Campo(TSecao::Sessao, "SalvarApenasNFeProcessadas", &A::SalvarApenasNFeProcessadas),
        ini::Campo(TSecao::Sessao, "EmissaoPathNFe", &A::EmissaoPathNFe),
        ini::Campo(TSecao::Sessao, "NormatizarMunicipios", &A::NormatizarMunicipios),
        ini::Campo(TSecao::Sessao, "PathNFe", &A::PathNFe),
        ini::Campo(TSecao::Sessao, "PathInu", &A::PathInu),
        ini::Campo(TSecao::Sessao, "PathEvento", &A::PathEvento),
        ini::Campo(TSecao::Sessao, "PathArquivoMunicipios", &A::PathArquivoMunicipios),
    };
    return campos;
}

QString TArquivosConfNFe::GetPathNFe(const QDateTime& data, const QString& cnpj, const QString& ie,
                                     int modelo) {
    QString descricao;
    // Model 0 asks the component, or falls back to "NFe" when the configuration has none. An
    // unknown model keeps the name empty, so it adds no literal level.
    switch (modelo) {
        case 0:
            descricao =
                owner_->Owner() ? owner_->Owner()->GetNomeModeloDFe() : QStringLiteral("NFe");
            break;
        case 55:
            descricao = QStringLiteral("NFe");
            break;
        case 65:
            descricao = QStringLiteral("NFCe");
            break;
        default:
            break;
    }
    // The name goes in twice, as the literal and as the model level; the group's switches decide
    // which of them shows in the path.
    return GetPath(PathNFe, descricao, cnpj, ie, data, descricao);
}

QString TArquivosConfNFe::GetPathInu(const QString& cnpj, const QString& ie,
                                     const QString& aModelo) {
    return GetPath(PathInu, QStringLiteral("Inu"), cnpj, ie, QDateTime(), aModelo);
}

QString TArquivosConfNFe::GetPathEvento(TFxTipoEvento tipoEvento, const QString& cnpj,
                                        const QString& ie, const QDateTime& data) {
    QString dir = GetPath(PathEvento, QStringLiteral("Evento"), cnpj, ie, data);
    if (AdicionarLiteral) {
        const QString evento = TipoEventoToNome(tipoEvento);
        if (!evento.isEmpty())
            dir += QLatin1Char('/') + evento;
    }
    // The event level is appended after GetPath has returned, so it has to be created here. For a
    // cancellation with literals on, the result ends in "Evento/Cancelamento".
    QDir().mkpath(dir);
    return dir;
}

// ---- configuration ----

TConfiguracoesNFe::TConfiguracoesNFe(TDonoConfiguracoes* owner) : TConfiguracoes(owner, false) {
    // Run here and not in the base constructor, where virtual calls would not yet reach the
    // overrides below and the groups would be the core's types.
    CriarGrupos();
    SessaoIni = QStringLiteral("NFe");
}

std::unique_ptr<TGeralConf> TConfiguracoesNFe::CreateGeralConf() {
    return std::make_unique<TGeralConfNFe>(this);
}

std::unique_ptr<TWebServicesConf> TConfiguracoesNFe::CreateWebServicesConf() {
    // Named before the file settings are made, which derive IniServicos from it.
    auto ws = TConfiguracoes::CreateWebServicesConf();
    ws->ResourceName = QStringLiteral("FxNFeServicos");
    return ws;
}

std::unique_ptr<TArquivosConf> TConfiguracoesNFe::CreateArquivosConf() {
    return std::make_unique<TArquivosConfNFe>(this);
}

}  // namespace dfe::nfe
