/*
 * Takes a login from the typed fields to a started session. A confirmation checks the fields,
 * points settings and connection at the chosen database, looks the user up there and compares the
 * password; only then does it start the session and remember user and position. An unknown user or
 * a wrong password goes through one counter, while the other refusals leave it unchanged. The list
 * has to be loaded first, because with an empty one no position is accepted.
 */
#include "framework/login/store/entrada_sistema.h"

#include "framework/session/store/usuario.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/core/config_registro.h"
#include "framework/startup/core/embaralhar_senha.h"
#include "framework/startup/core/login_banco.h"
#include "framework/startup/store/atualizar_bd.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"

namespace framework {

namespace {

// USU_APELIDO holds at most this many characters; a longer name names no user.
constexpr int kTamanhoApelido = 10;

// Builds a refusal that leaves the attempt counter alone; TentativaFalhou builds the ones that
// count.
TRespostaEntradaSistema Erro(const QString& mensagem, TCampoEntrada foco = TCampoEntrada::Nenhum,
                             bool limparSenha = false) {
    return {TSituacaoEntrada::Erro, mensagem, foco, limparSenha};
}

}  // namespace

// The four objects are held by reference and must outlive the controller. An empty chave is
// replaced here, so FChave can be called later without a check.
TControleEntradaSistema::TControleEntradaSistema(TConfigINI& config, TDtmConn& dtmConn,
                                                 TdtmAtualizarBD& atualizador,
                                                 TConfigRegistro& registro,
                                                 std::function<QString()> chave)
    : FConfig(config),
      FDtmConn(dtmConn),
      FAtualizador(atualizador),
      FRegistro(registro),
      FChave(chave ? std::move(chave) : [] { return LerChaveSenhas(); }) {}

void TControleEntradaSistema::Iniciar(const QString& arquivoEmpresas) {
    // Stored before loading, because CarregarListaBancos takes the path from this field, also on
    // later reloads.
    FArquivoEmpresas = arquivoEmpresas;
    CarregarListaBancos();
    FTentiva = 0;
}

void TControleEntradaSistema::CarregarListaBancos() {
    // The qualifier picks the free function; without it the name would resolve to this member,
    // which takes no arguments.
    FItens = framework::CarregarListaBancos(FConfig, FArquivoEmpresas);
}

QString TControleEntradaSistema::UsuarioInicial() const {
    return FRegistro.UltimoUsuario();
}

int TControleEntradaSistema::PosicaoInicial() const {
    const int posicao = FRegistro.UltimaEmpresa();
    // With two entries, 0 and 1 are kept, while 2 or a negative value gives -1.
    return posicao >= 0 && posicao < FItens.size() ? posicao : -1;
}

void TControleEntradaSistema::ConectarBancoDados(const QString& servidor, const QString& caminho,
                                                 int porta) {
    try {
        auto& acesso = FConfig.AcessoBanco();
        // The settings are written before the connection is tried, so they keep the new address
        // even when it fails. AtualizarDestino takes no address and has to come after them.
        acesso.SetPorta(porta);
        acesso.SetServidor(servidor);
        acesso.SetCaminho(caminho);
        FDtmConn.AtualizarDestino();
        FAtualizador.VerificarVersaoEAtualizar(FDtmConn.FDConn(), false);
    } catch (const std::exception& e) {
        QString detalhe = QString::fromUtf8(e.what());
        // The database login never reaches the screen, whatever the error says.
        const QString senha = LerLoginBanco().senha;
        if (senha.size() >= 4) {
            detalhe.replace(senha, QStringLiteral("****"));
        }
        // Both values go into one arg call, so a "%2" inside the address is not mistaken for the
        // place of the error text.
        throw EConexaoBancoDados(
            QStringLiteral("Não foi possível conectar ao Banco de dados: \r\n\r\n%1\r\n\r\n%2")
                .arg(TConfigBD{caminho, servidor, porta}.GetStringConexao(), detalhe));
    }
}

TRespostaEntradaSistema TControleEntradaSistema::TentativaFalhou(const QString& mensagem) {
    // Counted before the comparison: with a maximum of 3, the first two failures return
    // TentativaFalhou and the third TentativasEsgotadas. Later failures stay exhausted until
    // Iniciar clears the counter.
    ++FTentiva;
    // The user name stays as typed, so the password is what to type again. The last refusal
    // also says why the window is about to close.
    if (FTentiva >= kMaximoTentativas) {
        return {TSituacaoEntrada::TentativasEsgotadas,
                mensagem + QStringLiteral("\r\n\r\n") + kMensagemTentativasEsgotadas,
                TCampoEntrada::Senha, true};
    }
    return {TSituacaoEntrada::TentativaFalhou, mensagem, TCampoEntrada::Senha, true};
}

TRespostaEntradaSistema TControleEntradaSistema::Confirmar(const QString& usuario,
                                                           const QString& senha, int posicao) {
    if (usuario.trimmed().isEmpty()) {
        return Erro(QStringLiteral("Informe o usuário!"), TCampoEntrada::Usuario);
    }
    // Blanks alone count as missing, but a password with blanks around it is compared exactly as
    // typed.
    if (senha.trimmed().isEmpty()) {
        return Erro(QStringLiteral("Informe a senha!"), TCampoEntrada::Senha);
    }
    if (posicao < 0 || posicao >= FItens.size()) {
        return Erro(QStringLiteral("Escolha a qual banco de dados deseja conectar!"),
                    TCampoEntrada::Empresa);
    }
    const TConfigBD banco = FItens.at(posicao).Banco;
    try {
        ConectarBancoDados(banco.FServidor, banco.FCaminho, banco.FPorta);
    } catch (const EConexaoBancoDados& e) {
        return Erro(e.Mensagem());
    }

    try {
        int codigo = 0;
        QString armazenada;
        QString ativo;
        // Stays false for a name that is too long, absent from the table or impossible to encode,
        // so these cases share one answer and count as an attempt.
        bool encontrado = false;
        // The name as typed, not trimmed: only the emptiness check trims it.
        if (usuario.size() <= kTamanhoApelido) {
            try {
                auto consulta = AbrirConsultaFireDAC(
                    QStringLiteral("select USU_IDUSUARIO, USU_SENHA, USU_ATIVO from TBUSUARIO "
                                   "where USU_APELIDO = :APELIDO"),
                    {usuario});
                if (!consulta->Eof()) {
                    encontrado = true;
                    // Copied out because the query ends with this block, before the password check
                    // and the start of the session.
                    codigo = consulta->FieldByName("USU_IDUSUARIO").AsInteger();
                    armazenada = consulta->FieldByName("USU_SENHA").AsString();
                    ativo = consulta->FieldByName("USU_ATIVO").AsString();
                }
            } catch (const platform::db::TextEncodingError&) {
                // A name the column cannot hold names no user.
            }
        }
        if (!encontrado) {
            return TentativaFalhou(QStringLiteral("Usuário não cadastrado."));
        }
        // The key is asked for only once a user was found. If reading it throws EChaveSenhas, the
        // handler below answers with an error and no attempt is counted.
        if (EmbaralharSenha(kDesembaralhar, armazenada, FChave()) != senha) {
            return TentativaFalhou(QStringLiteral("Senha digitada não confere."));
        }
        // Checked after the password, so only someone who typed it correctly learns that the user
        // is disabled. Any value other than "N" lets the login go on.
        if (ativo == QLatin1String("N")) {
            return Erro(QStringLiteral("Usuário desativado!"), TCampoEntrada::Usuario, true);
        }
        // Comes before the two remembered values: if the session cannot start, the previous user
        // and position stay remembered.
        IniciarUsuarioSessao(codigo);
        FRegistro.SetUltimoUsuario(usuario);
        FRegistro.SetUltimaEmpresa(posicao);
        return {TSituacaoEntrada::Confirmada, {}, TCampoEntrada::Nenhum, false};
    } catch (const EChaveSenhas& e) {
        // Problems with the key, the session or the database say nothing about what was typed, so
        // they are shown without counting an attempt.
        return Erro(e.Mensagem());
    } catch (const EUsuarioSessao& e) {
        return Erro(e.Mensagem());
    } catch (const platform::db::DbError& e) {
        return Erro(e.Mensagem());
    }
}

}  // namespace framework
