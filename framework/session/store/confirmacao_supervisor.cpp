/*
 * Decides whether a supervisor must confirm, then checks the typed name and password against
 * TBUSUARIO. PrepararConfirmacaoSupervisor comes before the dialog; Confirmar handles one attempt
 * and returns the outcome as data, showing nothing itself. Unknown names and wrong passwords go
 * through Falhou and are counted, while a refused user type or a caught exception comes back as
 * Erro without counting.
 */
#include "framework/session/store/confirmacao_supervisor.h"

#include "framework/session/store/usuario.h"
#include "framework/startup/core/config_registro.h"
#include "framework/startup/core/embaralhar_senha.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"

namespace framework {

TPreparoSupervisor PrepararConfirmacaoSupervisor(bool RespeitarConfiguracao) {
    if (RespeitarConfiguracao) {
        auto empresa =
            AbrirConsultaFireDAC(QStringLiteral("select EMP_CONFIRMASUPERVISOR from TBEMPRESA "
                                                "where EMP_IDEMPRESA = :EMP_IDEMPRESA"),
                                 {1});
        // Anything but exactly "S" waives the confirmation, and so does a missing company row.
        if (empresa->FieldByName("EMP_CONFIRMASUPERVISOR").AsString() != QLatin1String("S")) {
            return TPreparoSupervisor::Dispensada;
        }
    }
    auto supervisores =
        AbrirConsultaFireDAC(QStringLiteral("select first 1 USU_IDUSUARIO from TBUSUARIO "
                                            "where USU_TIPO = :SUPERVISOR or USU_TIPO = :MASTER"),
                             {QStringLiteral("S"), QStringLiteral("M")});
    return supervisores->Eof() ? TPreparoSupervisor::SemSupervisor
                               : TPreparoSupervisor::ExibirDialogo;
}

// registro is held by reference and must outlive this object. The key is not read here but at each
// password check, inside Confirmar's try block, where an EChaveSenhas becomes an answer.
TConfirmacaoSupervisor::TConfirmacaoSupervisor(bool aVerificarUsuario, bool aVerificarAdmin,
                                               bool aLogon, TConfigRegistro& registro,
                                               std::function<QString()> chave)
    : FVerificarUsuario(aVerificarUsuario),
      FVerificaAdmin(aVerificarAdmin),
      FLogon(aLogon),
      FRegistro(registro),
      FChave(chave ? std::move(chave) : [] { return LerChaveSenhas(); }) {}

QString TConfirmacaoSupervisor::UsuarioInicial() const {
    return FRegistro.UltimoUsuario();
}

bool TConfirmacaoSupervisor::PodeConfirmar(const QString& usuario, const QString& senha) {
    return !usuario.isEmpty() && !senha.isEmpty();
}

TRespostaConfirmacao TConfirmacaoSupervisor::Falhou(const QString& mensagem) {
    // Counted before the comparison, so with a maximum of 3 the first two failures return
    // TentativaFalhou and the third TentativasEsgotadas. Nothing resets the count.
    ++FFalhas;
    return {FFalhas >= kMaximoFalhas ? TSituacaoConfirmacao::TentativasEsgotadas
                                     : TSituacaoConfirmacao::TentativaFalhou,
            mensagem, true};
}

TRespostaConfirmacao TConfirmacaoSupervisor::Confirmar(const QString& usuario,
                                                       const QString& senha) {
    try {
        int codigo = 0;
        QString armazenada;
        QString tipo;
        bool encontrado = false;
        try {
            // The name as typed, not trimmed.
            auto consulta = AbrirConsultaFireDAC(
                QStringLiteral("select USU_IDUSUARIO, USU_SENHA, USU_TIPO from TBUSUARIO "
                               "where USU_APELIDO = cast(:APELIDO as varchar(255))"),
                {usuario.left(255)});
            // The parameter is cut to 255 characters to fit the cast. Without the size test, a
            // 300-character name would match a user whose name equals its first 255.
            if (!consulta->Eof() && usuario.size() <= 255) {
                encontrado = true;
                codigo = consulta->FieldByName("USU_IDUSUARIO").AsInteger();
                armazenada = consulta->FieldByName("USU_SENHA").AsString();
                tipo = consulta->FieldByName("USU_TIPO").AsString();
            }
        } catch (const platform::db::TextEncodingError&) {
            // A name the column cannot hold names no user.
        }
        if (!encontrado) {
            return Falhou(QStringLiteral("Usuário não cadastrado."));
        }
        if (EmbaralharSenha(kDesembaralhar, armazenada, FChave()) != senha) {
            return Falhou(QStringLiteral("Senha digitada não confere."));
        }
        // The first flag set wins: with aVerificarAdmin, aLogon has no effect and no session
        // starts. With no flag set, a correct password confirms but UsuarioConfirmado stays 0.
        if (FVerificaAdmin) {
            // Clears the code of an earlier confirmation, so a refusal cannot leave it standing.
            FUsuarioConfirmado = 0;
            // Only the first character counts: "S " is accepted, " S" is not. An empty type
            // becomes a null character, which matches neither letter.
            const QChar primeiro = tipo.isEmpty() ? QChar() : tipo.at(0);
            if (primeiro != QLatin1Char('M') && primeiro != QLatin1Char('S')) {
                return {TSituacaoConfirmacao::Erro,
                        QStringLiteral("Usuário não autorizado a continuar. O usuário deve ser "
                                       "um administrador ou supervisor!"),
                        true};
            }
            FUsuarioConfirmado = codigo;
        } else if (FVerificarUsuario) {
            FUsuarioConfirmado = codigo;
        } else if (FLogon) {
            IniciarUsuarioSessao(codigo);
            // Comes after the session start, so if that throws, the remembered name stays
            // unchanged.
            FRegistro.SetUltimoUsuario(usuario);
        }
        return {TSituacaoConfirmacao::Confirmada, {}, false};
    } catch (const EChaveSenhas& e) {
        return {TSituacaoConfirmacao::Erro, e.Mensagem(), false};
    } catch (const EUsuarioSessao& e) {
        return {TSituacaoConfirmacao::Erro, e.Mensagem(), false};
    } catch (const platform::db::DbError& e) {
        return {TSituacaoConfirmacao::Erro, e.Mensagem(), false};
    }
}

}  // namespace framework
