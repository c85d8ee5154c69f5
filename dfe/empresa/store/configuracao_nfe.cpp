/*
 * Reads the TB_NFELETRONICA_CFG row into a TConfiguracaoNFe with passwords in clear, and edits row
 * 1 for the configuration window. Functions that take a definition name open a connection of their
 * own and read in one read-only transaction; the LerConfiguracaoNFe that takes a connection works
 * inside the caller's. The session loads row 1 into a cached table, changes it in memory and
 * writes it in Gravar over a new connection. Both routes end in Montar, so a stored password is
 * interpreted the same way in each. In the session the table holds only the encrypted text, while
 * what the user typed stays in senhasDigitadas_ until a confirmed save.
 */
#include "dfe/empresa/store/configuracao_nfe.h"

#include "dfe/config/core/ini_segredo.h"
#include "framework/startup/core/embaralhar_senha.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/cached_updates.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction_options.h"

namespace dfe {

using platform::db::Connection;
using platform::db::Query;

namespace {

// Shared by the direct read and the session's load. Montar looks columns up by these names, so a
// column it reads must also be listed here.
const QString kColunas = QStringLiteral(
    "ID_NFELETRONICACFG, EMAIL, DANFE_ORIENTACAO, CERTIFICADO_NUMERO, CERTIFICADO_SENHA, "
    "WS_TIPO_AMBIENTE, WS_UF_DESTINO, WS_PROXY_HOST, WS_PROXY_PORTA, WS_PROXY_USUARIO, "
    "WS_PROXY_SENHA, SMTP_SERVIDOR, SMTP_PORTA, SMTP_USUARIO, SMTP_SENHA, SMTP_SENHA_SEGURA, "
    "TIMEZONE_MODO, TIMEZONE_MANUAL, DFE_ULTIMO_NSU");
// Limit for the encrypted text, which is what gets stored, not for the password as typed.
constexpr int kTamanhoSenhaArmazenada = 500;

// A read on a connection of its own, read-only.
template <class F>
auto Ler(const QString& definicao, F&& ler) {
    // The connection lives only for this call, so ler must return a plain value and nothing tied
    // to the connection or to a query on it. If ler raises, the commit is skipped and the
    // exception reaches the caller.
    auto conexao = framework::CriarConexaoFireDAC(definicao);
    platform::db::TransactionOptions o;
    o.readOnly = true;
    conexao->StartTransaction(o);
    auto r = ler(*conexao);
    conexao->Commit();
    return r;
}

// NULL and empty text become the same thing for the callers.
QString Texto(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

// Takes a lookup function instead of a query, so that a query's current record and the session's
// edited row both go through the same conversion. Numeric columns holding NULL come out as 0.
TConfiguracaoNFe Montar(const std::function<QVariant(const QString&)>& valor,
                        const QByteArray& chave) {
    const auto t = [&](const char* c) { return Texto(valor(QString::fromLatin1(c))).trimmed(); };
    // Passwords skip the trimming done by t: a leading or trailing space may belong to the
    // password, and the stored text must reach the decryption unchanged.
    const auto senha = [&](const char* c) {
        return SenhaArmazenadaNFe(Texto(valor(QString::fromLatin1(c))), chave);
    };
    TConfiguracaoNFe r;
    r.Email = t("EMAIL");
    r.OrientacaoDANFE = t("DANFE_ORIENTACAO");
    r.CertificadoNumero = t("CERTIFICADO_NUMERO");
    r.CertificadoSenha = senha("CERTIFICADO_SENHA");
    r.TipoAmbiente = t("WS_TIPO_AMBIENTE");
    r.UFDestino = t("WS_UF_DESTINO");
    r.ProxyHost = t("WS_PROXY_HOST");
    r.ProxyPorta = t("WS_PROXY_PORTA");
    r.ProxyUsuario = t("WS_PROXY_USUARIO");
    r.ProxySenha = senha("WS_PROXY_SENHA");
    r.SMTPServidor = t("SMTP_SERVIDOR");
    r.SMTPPorta = t("SMTP_PORTA");
    r.SMTPUsuario = t("SMTP_USUARIO");
    r.SMTPSenha = senha("SMTP_SENHA");
    r.SMTPSenhaSegura = t("SMTP_SENHA_SEGURA");
    r.ModoFusoHorario = valor(QStringLiteral("TIMEZONE_MODO")).toInt();
    r.FusoHorarioManual = t("TIMEZONE_MANUAL");
    r.UltimoNSU = valor(QStringLiteral("DFE_ULTIMO_NSU")).toLongLong();
    return r;
}

}  // namespace

QByteArray ChaveSenhasNFe() {
    return framework::LerChaveSenhas().toLatin1();
}

// An empty column returns before any decryption is tried, so "no password" needs no valid key. The
// fallback raises nothing, and the result does not tell which form was stored.
QString SenhaArmazenadaNFe(const QString& armazenado, const QByteArray& chave) {
    if (armazenado.isEmpty())
        return QString();
    if (const auto claro = DecifrarSegredoINI(armazenado, chave))
        return QString::fromUtf8(*claro);
    return armazenado;
}

// With ids 3 and 7 in the table the row with id 3 is returned, whereas the editing session looks
// only for id 1. Montar reads through q, so it must run while q is still on the record.
std::optional<TConfiguracaoNFe> LerConfiguracaoNFe(Connection& conexao, const QByteArray& chave) {
    Query q(conexao);
    q.Open(QStringLiteral("select first 1 ") + kColunas +
           QStringLiteral(" from TB_NFELETRONICA_CFG order by ID_NFELETRONICACFG"));
    if (q.Eof())
        return std::nullopt;
    return Montar([&](const QString& c) { return q.FieldByName(c).Value(); }, chave);
}

std::optional<TConfiguracaoNFe> LerConfiguracaoNFe(const QString& definicao,
                                                   const QByteArray& chave) {
    return Ler(definicao, [&](Connection& c) { return LerConfiguracaoNFe(c, chave); });
}

bool ExisteConfiguracaoNFe(const QString& definicao) {
    return Ler(definicao, [](Connection& c) {
        // Selects a constant, so the answer depends on a row being there and not on what its
        // columns hold.
        return !c.ExecScalar(QStringLiteral("select first 1 1 from TB_NFELETRONICA_CFG")).isNull();
    });
}

bool ServidorSMTPConfigurado(const QString& definicao) {
    // A missing row, a NULL and a server made only of spaces all give false.
    return Ler(definicao, [](Connection& c) {
        return !Texto(c.ExecScalar(QStringLiteral("select SMTP_SERVIDOR from TB_NFELETRONICA_CFG "
                                                  "where ID_NFELETRONICACFG = 1")))
                    .trimmed()
                    .isEmpty();
    });
}

QString LerEmailContador(const QString& definicao) {
    return Ler(definicao, [](Connection& c) {
        return Texto(c.ExecScalar(
                         QStringLiteral("select EMAIL from TB_CONTADOR where ID_CONTADOR = 1")))
            .trimmed()
            .toLower();
    });
}

// Takes the same first row as LerConfiguracaoNFe but touches no password, so it needs no key.
QString OrientacaoDANFE(const QString& definicao) {
    return Ler(definicao, [](Connection& c) {
        return Texto(c.ExecScalar(QStringLiteral(
                         "select first 1 DANFE_ORIENTACAO from TB_NFELETRONICA_CFG order by "
                         "ID_NFELETRONICACFG")))
            .trimmed();
    });
}

// An empty result may mean no row, an empty column or a failed read; the caller cannot tell them
// apart.
QString OrientacaoDANFEProposta(const QString& definicao) {
    try {
        return OrientacaoDANFE(definicao);
    } catch (const std::exception&) {
        return {};
    }
}

// Leaves the session with exactly one row in memory, either row 1 or a new one. That is why the
// other methods address row 0 without checking the count.
TSessaoConfiguracaoNFe::TSessaoConfiguracaoNFe(const QString& definicao, QByteArray chave)
    : definicao_(definicao),
      chave_(std::move(chave)),
      tabela_(std::make_unique<platform::db::CachedTable>(
          QStringLiteral("TB_NFELETRONICA_CFG"),
          QStringList{QStringLiteral("ID_NFELETRONICACFG")})) {
    // Checked before any connection is opened, since every password typed later has to be
    // encrypted with this key.
    if (chave_.isEmpty())
        throw platform::base::EErro(
            QStringLiteral("A chave da instalação para as senhas não está configurada."));
    // Together these two settings let sessions that changed different columns both save, while a
    // column changed elsewhere since it was read makes the save fail.
    tabela_->SetWhereMode(platform::db::WhereMode::ChangedColumns);
    tabela_->SetWriteChangedOnly(true);
    Ler(definicao_, [&](Connection& c) {
        Query uf(c);
        uf.Open(QStringLiteral("select UF_IDUF, UF_DESCRICAO from TBUF order by UF_IDUF"));
        while (!uf.Eof()) {
            ufs_.emplace_back(Texto(uf.FieldByName(QStringLiteral("UF_IDUF")).Value()).trimmed(),
                              Texto(uf.FieldByName(QStringLiteral("UF_DESCRICAO")).Value()));
            uf.Next();
        }
        tabela_->Load(c,
                      QStringLiteral("select ") + kColunas +
                          QStringLiteral(" from TB_NFELETRONICA_CFG where ID_NFELETRONICACFG = 1"));
        // Ler stores its callback's result in a variable, so the callback has to return something;
        // the value is ignored.
        return 0;
    });
    for (const QString& s : kColunasSenhaNFe)
        tabela_->SetFieldSize(s, kTamanhoSenhaArmazenada);
    if (tabela_->RowCount() == 0) {
        // The window always edits exactly one row: a new one with the defaults.
        const int r = tabela_->AppendRow();
        tabela_->SetValue(r, QStringLiteral("ID_NFELETRONICACFG"), 1);
        tabela_->SetValue(r, QStringLiteral("DANFE_ORIENTACAO"), QStringLiteral("R"));
        tabela_->SetValue(r, QStringLiteral("WS_TIPO_AMBIENTE"), QStringLiteral("P"));
        tabela_->SetValue(r, QStringLiteral("SMTP_SENHA_SEGURA"), QStringLiteral("N"));
        tabela_->SetValue(r, QStringLiteral("TIMEZONE_MODO"), 0);
        tabela_->SetValue(r, QStringLiteral("TIMEZONE_MANUAL"), QString());
        tabela_->SetValue(r, QStringLiteral("DFE_ULTIMO_NSU"), 0);
        return;
    }
    // An older database's clear password: encrypted by the next save.
    for (const QString& s : kColunasSenhaNFe) {
        // Only a value that does not decrypt is replaced, so a row already encrypted opens without
        // changes. With a clear "antiga" stored, TemAlteracoes is true as soon as the session
        // opens.
        const QString v = Texto(tabela_->Value(0, s));
        if (!v.isEmpty() && !DecifrarSegredoINI(v, chave_))
            tabela_->SetValue(0, s, CifrarSegredoINI(v.toUtf8(), chave_));
    }
}

TSessaoConfiguracaoNFe::~TSessaoConfiguracaoNFe() = default;

// For a password the answer comes from the typed texts, never from the table, so a stored one
// reads as empty. After a confirmed save the typed ones read as empty too.
QVariant TSessaoConfiguracaoNFe::Valor(const QString& coluna) const {
    if (kColunasSenhaNFe.contains(coluna))
        return senhasDigitadas_.value(coluna);
    return tabela_->Value(0, coluna);
}

void TSessaoConfiguracaoNFe::SetValor(const QString& coluna, const QVariant& valor) {
    if (kColunasSenhaNFe.contains(coluna)) {
        const QString texto = Texto(valor);
        const QString cifrado =
            texto.isEmpty() ? QString() : CifrarSegredoINI(texto.toUtf8(), chave_);
        // Tested before the table or senhasDigitadas_ is touched, so a refused password leaves the
        // previous one in force.
        if (cifrado.size() > kTamanhoSenhaArmazenada)
            throw platform::base::EErro(QStringLiteral("A senha informada é longa demais."));
        // Typing an empty password erases the stored one by writing NULL.
        tabela_->SetValue(0, coluna, cifrado.isEmpty() ? QVariant() : QVariant(cifrado));
        senhasDigitadas_.insert(coluna, texto);
        return;
    }
    tabela_->SetValue(0, coluna, valor);
}

// Mode 2 is the manual one and leaves the zone as it is; 0 or 1 empties it. Loading does not pass
// through here, so a zone stored under another mode survives until the mode is set.
void TSessaoConfiguracaoNFe::SetModoFusoHorario(int modo) {
    tabela_->SetValue(0, QStringLiteral("TIMEZONE_MODO"), modo);
    if (modo != 2)
        tabela_->SetValue(0, QStringLiteral("TIMEZONE_MANUAL"), QString());
}

// Reflects edits not yet saved: the encrypted text in the table is decrypted again, including a
// password typed a moment ago.
TConfiguracaoNFe TSessaoConfiguracaoNFe::Configuracao() const {
    return Montar([&](const QString& c) { return tabela_->Value(0, c); }, chave_);
}

bool TSessaoConfiguracaoNFe::NovoRegistro() const {
    return tabela_->State(0) == platform::db::RowState::Inserted;
}

bool TSessaoConfiguracaoNFe::TemAlteracoes() const {
    return tabela_->HasChanges();
}

void TSessaoConfiguracaoNFe::Gravar() {
    // Comes before the test for changes, so after an unknown outcome even a save with nothing
    // pending is refused.
    if (indeterminada_)
        throw platform::base::EErro(
            QStringLiteral("Confira a configuração gravada antes de tentar novamente."));
    if (!tabela_->HasChanges())
        return;
    auto conexao = framework::CriarConexaoTransacional(definicao_);
    platform::db::EditSession sessao(*conexao);
    sessao.Add(*tabela_);
    if (antesDeConfirmar_)
        sessao.SetBeforeCommit(antesDeConfirmar_);
    QString mensagem;
    switch (sessao.Apply(mensagem)) {
        case platform::db::WriteOutcome::Confirmed:
            // From here the typed passwords are no longer readable through Valor; the table keeps
            // the encrypted ones.
            senhasDigitadas_.clear();
            return;
        case platform::db::WriteOutcome::Indeterminate:
            // Nothing resets this flag: the commit may or may not have reached the database, and
            // only a new session reads what is really there.
            indeterminada_ = true;
            throw EGravacaoConfiguracaoNFeIndeterminada(QStringLiteral(
                "Resultado da gravação indeterminado. Reabra a configuração e confira os dados."));
        case platform::db::WriteOutcome::Rejected:
            break;
    }
    // The conflict is recognised by the text of the database layer's message. If that wording
    // changes, the user gets the raw message instead of this explanation.
    if (mensagem.contains(QStringLiteral("O banco não confirmou a alteração de um registro.")))
        throw platform::base::EErro(QStringLiteral(
            "Falha ao gravar a configuração. Confira se os dados foram alterados por outro "
            "processo."));
    throw platform::base::EErro(mensagem);
}

}  // namespace dfe
