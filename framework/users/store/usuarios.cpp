/*
 * Reads and writes the users' registration in TBUSUARIO: profile, rights, password and deletion. A
 * save goes from ProcessarGravacaoPerfil, which validates the request, through the save function
 * it is given, with GravarPerfilUsuario owning the transaction and GravarNaTransacao doing the
 * statements, rights included. Each writing operation that owns its transaction opens a new
 * connection for it. A commit whose outcome is unknown is reported apart from a plain failure,
 * because repeating the operation blindly could apply it twice.
 */
#include "framework/users/store/usuarios.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/embaralhar_senha.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

namespace framework {

namespace {

using platform::db::DbError;

// The one nickname ExisteUsuarioCadastrado leaves out: a table holding just this user counts as
// having no registered user.
const QString kApelidoKovral = QStringLiteral("KOVRAL");

QVariant Moeda(platform::base::Currency v) {
    return QVariant::fromValue(v);
}

QString SimNao(bool v) {
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

// The profile columns in the order of the update and the insert.
const QString kColunasPerfil = QStringLiteral(
    "USU_APELIDO, USU_NOME, USU_TIPO, USU_COMISSAOAP, USU_COMISSAOAV, USU_DESCONTOMAXIMO, "
    "USU_ATIVO, USU_FIXACLIENTE, USU_IDNATLANCAMENTO, USU_HISTORICO, USU_TPJURO, "
    "USU_TPTAXAJURO, USU_VLRJURO, USU_TPDESCONTO, USU_VLRDESCONTO, USU_ALTPRECOVENDA, "
    "USU_CONTARBAIXALANCADIFERENCA, USU_ALT_DESCEJUROS_BAIXATITULO");

// The 18 values follow kColunasPerfil one by one, as do the update and the insert, so a new column
// has to go into all four at the same place. For example, ComissaoPrazo is fourth, for
// USU_COMISSAOAP, and ComissaoVista fifth, for USU_COMISSAOAV. Without TemNatureza an empty
// variant is sent, so that the column becomes null instead of holding a code.
QVariantList ValoresPerfil(const TPerfilUsuario& p) {
    return {p.Apelido,
            p.Nome,
            p.Tipo,
            Moeda(p.ComissaoPrazo),
            Moeda(p.ComissaoVista),
            Moeda(p.DescontoMaximo),
            p.Ativo,
            p.FixaCliente,
            p.TemNatureza ? QVariant(p.Natureza) : QVariant(),
            p.Historico,
            p.TipoJuro,
            p.TaxaJuro,
            Moeda(p.Juro),
            p.TipoDesconto,
            Moeda(p.Desconto),
            p.AlteraPreco,
            p.PerguntaDiferenca,
            p.AlteraDescontoJuros};
}

// Works inside a transaction the caller has started and neither commits nor rolls back: every
// failure leaves as an exception and the caller ends the transaction. Returns the user's code,
// which for a new user is the one generated here.
int GravarNaTransacao(platform::db::Connection& c, int Codigo, const TPerfilUsuario& Perfil,
                      const QString& SenhaInicial, const QList<TDireitoPerfilUsuario>& Direitos,
                      bool AtualizarDireitos) {
    // The user's own row is left out of the count, so saving a profile with its nickname unchanged
    // is not taken for a duplicate.
    const int repetidos =
        c.ExecScalar(QStringLiteral("select count(*) from TBUSUARIO where USU_APELIDO = "
                                    ":Apelido and USU_IDUSUARIO <> :Codigo"),
                     {Perfil.Apelido, Codigo})
            .toInt();
    if (repetidos > 0) {
        throw DbError(QStringLiteral("Apelido já cadastrado."));
    }
    int codigo = Codigo;
    int alterados = 0;
    QVariantList valores = ValoresPerfil(Perfil);
    // A positive code updates that user; zero or less inserts a new one.
    if (Codigo > 0) {
        // The code becomes the 19th value, for the where clause that ends the update.
        valores.append(Codigo);
        alterados = c.ExecSQL(
            QStringLiteral(
                "update TBUSUARIO set USU_APELIDO = :USU_APELIDO, USU_NOME = :USU_NOME, "
                "USU_TIPO = :USU_TIPO, USU_COMISSAOAP = :USU_COMISSAOAP, USU_COMISSAOAV = "
                ":USU_COMISSAOAV, USU_DESCONTOMAXIMO = :USU_DESCONTOMAXIMO, USU_ATIVO = "
                ":USU_ATIVO, USU_FIXACLIENTE = :USU_FIXACLIENTE, USU_IDNATLANCAMENTO = "
                ":USU_IDNATLANCAMENTO, USU_HISTORICO = :USU_HISTORICO, USU_TPJURO = "
                ":USU_TPJURO, USU_TPTAXAJURO = :USU_TPTAXAJURO, USU_VLRJURO = :USU_VLRJURO, "
                "USU_TPDESCONTO = :USU_TPDESCONTO, USU_VLRDESCONTO = :USU_VLRDESCONTO, "
                "USU_ALTPRECOVENDA = :USU_ALTPRECOVENDA, USU_CONTARBAIXALANCADIFERENCA = "
                ":USU_CONTARBAIXALANCADIFERENCA, USU_ALT_DESCEJUROS_BAIXATITULO = "
                ":USU_ALT_DESCEJUROS_BAIXATITULO where USU_IDUSUARIO = :USU_IDUSUARIO"),
            valores);
    } else {
        // Repeats the check of ProcessarGravacaoPerfil for callers that reach the save directly,
        // before a code is drawn from the generator.
        if (SenhaInicial.isEmpty()) {
            throw DbError(QStringLiteral("Informe a senha do usuário."));
        }
        // RDB$DATABASE has a single row, so the select yields one value. Generators work outside
        // transactions: a save rolled back later leaves a gap in the codes.
        codigo =
            c.ExecScalar(QStringLiteral("select next value for GEN_TBUSUARIO_ID from RDB$DATABASE"))
                .toInt();
        // These five follow the 18 profile values in the order of the extra columns named in the
        // insert, 23 in all. The password is written as received, with no scrambling at this
        // point.
        valores << codigo << SenhaInicial << QStringLiteral("N") << QStringLiteral("S")
                << QStringLiteral("MoneyTwins");
        alterados = c.ExecSQL(
            QStringLiteral("insert into TBUSUARIO (") + kColunasPerfil +
                QStringLiteral(
                    ", USU_IDUSUARIO, USU_SENHA, USU_CONECTADO, USU_UTILIZASKIN, USU_SKIN) "
                    "values (:USU_APELIDO, :USU_NOME, :USU_TIPO, :USU_COMISSAOAP, "
                    ":USU_COMISSAOAV, :USU_DESCONTOMAXIMO, :USU_ATIVO, :USU_FIXACLIENTE, "
                    ":USU_IDNATLANCAMENTO, :USU_HISTORICO, :USU_TPJURO, :USU_TPTAXAJURO, "
                    ":USU_VLRJURO, :USU_TPDESCONTO, :USU_VLRDESCONTO, :USU_ALTPRECOVENDA, "
                    ":USU_CONTARBAIXALANCADIFERENCA, :USU_ALT_DESCEJUROS_BAIXATITULO, "
                    ":USU_IDUSUARIO, :USU_SENHA, :USU_CONECTADO, :USU_UTILIZASKIN, "
                    ":USU_SKIN)"),
            valores);
    }
    // An update that finds no row, for instance because the user was deleted after the list was
    // loaded, gives 0 and ends here, before any right is written.
    if (alterados != 1) {
        throw DbError(QStringLiteral("Usuário indisponível para gravação. Atualize a lista."));
    }
    // Uses the local codigo, since the parameter is not the new user's code on an insert. Being in
    // the same transaction, profile and rights are saved together or not at all; when the flag is
    // false the stored rights are not touched.
    if (AtualizarDireitos) {
        GravarDireitosUsuario(c, codigo, Direitos);
    }
    return codigo;
}

}  // namespace

bool ExisteUsuarioCadastrado() {
    auto q = AbrirConsultaFireDAC(
        QStringLiteral("select first 1 USU_IDUSUARIO from TBUSUARIO where USU_APELIDO <> :Apelido"),
        {kApelidoKovral});
    return !q->Eof();
}

void CarregarPerfilUsuario(int Codigo, TPerfilUsuario& Perfil) {
    auto q = AbrirConsultaFireDAC(QStringLiteral("select ") + kColunasPerfil +
                                      QStringLiteral(" from TBUSUARIO where USU_IDUSUARIO = :ID"),
                                  {Codigo});
    // Checked before the first assignment, so a missing user leaves Perfil as the caller passed
    // it.
    if (q->Eof()) {
        throw DbError(QStringLiteral("Usuário não encontrado."));
    }
    // Trimming removes the blanks that pad fixed-width columns, so one-letter flags compare as
    // plain "S" or "N".
    auto texto = [&](const char* coluna) { return q->FieldByName(coluna).AsString().trimmed(); };
    auto moeda = [&](const char* coluna) { return q->FieldByName(coluna).AsCurrency(); };
    Perfil.Apelido = texto("USU_APELIDO");
    Perfil.Nome = texto("USU_NOME");
    Perfil.Tipo = texto("USU_TIPO");
    Perfil.ComissaoPrazo = moeda("USU_COMISSAOAP");
    Perfil.ComissaoVista = moeda("USU_COMISSAOAV");
    Perfil.DescontoMaximo = moeda("USU_DESCONTOMAXIMO");
    Perfil.Ativo = texto("USU_ATIVO");
    Perfil.FixaCliente = texto("USU_FIXACLIENTE");
    // Keeps a null column apart from a real code; ValoresPerfil relies on this flag to write the
    // null back.
    Perfil.TemNatureza = !q->FieldByName("USU_IDNATLANCAMENTO").IsNull();
    Perfil.Natureza = q->FieldByName("USU_IDNATLANCAMENTO").AsInteger();
    Perfil.Historico = texto("USU_HISTORICO");
    Perfil.TipoJuro = texto("USU_TPJURO");
    Perfil.TaxaJuro = texto("USU_TPTAXAJURO");
    Perfil.Juro = moeda("USU_VLRJURO");
    Perfil.TipoDesconto = texto("USU_TPDESCONTO");
    Perfil.Desconto = moeda("USU_VLRDESCONTO");
    Perfil.AlteraPreco = texto("USU_ALTPRECOVENDA");
    Perfil.PerguntaDiferenca = texto("USU_CONTARBAIXALANCADIFERENCA");
    Perfil.AlteraDescontoJuros = texto("USU_ALT_DESCEJUROS_BAIXATITULO");
}

int GravarPerfilUsuario(int Codigo, const TPerfilUsuario& Perfil, const QString& SenhaInicial,
                        bool& ConfirmacaoIndeterminada,
                        const QList<TDireitoPerfilUsuario>& Direitos, bool AtualizarDireitos) {
    auto conexao = CriarConexaoTransacional();
    platform::db::WriteTransaction transacao(*conexao);
    int codigo = 0;
    try {
        // Start is inside the try too, so its failures take the same path as those of the
        // statements and the commit.
        transacao.Start();
        codigo =
            GravarNaTransacao(*conexao, Codigo, Perfil, SenhaInicial, Direitos, AtualizarDireitos);
        transacao.Commit();
    } catch (const std::exception& e) {
        // With a known failure nothing was saved: roll back and pass the original error on. In the
        // indeterminate case the commit may have reached the database, so there is no rollback and
        // the user is told to check the list.
        if (transacao.OutcomeOf(e) != platform::db::WriteOutcome::Indeterminate) {
            transacao.Rollback();
            throw;
        }
        // Set here and never cleared in this function; ProcessarGravacaoPerfil hands the same flag
        // to the permission check at the start of the next save.
        ConfirmacaoIndeterminada = true;
        throw DbError(QStringLiteral(
            "Não foi possível confirmar a gravação. Confira o usuário na lista antes de "
            "repetir."));
    }
    return codigo;
}

// Checks in order the permission, the profile's pending items and the password of a new user, each
// throwing on failure, so Gravar runs only for a request that passed all three. Its arguments are
// those of GravarPerfilUsuario, and taking it as a parameter lets these rules run with another
// save function.
int ProcessarGravacaoPerfil(const TFuncaoGravacaoPerfil& Gravar,
                            const TSolicitacaoGravacaoPerfil& Solicitacao,
                            bool PrimeiroAdministrador, bool& ConfirmacaoIndeterminada,
                            bool Master) {
    VerificarPermissaoGravacaoUsuario(PrimeiroAdministrador, Master, ConfirmacaoIndeterminada);
    const QString pendencias = Solicitacao.Perfil.Pendencias();
    if (!pendencias.isEmpty()) {
        throw EArgumentException(pendencias);
    }
    if (Solicitacao.Codigo == 0 && Solicitacao.SenhaInicial.isEmpty()) {
        throw EArgumentException(QStringLiteral("Informe a senha do usuário."));
    }
    return Gravar(Solicitacao.Codigo, Solicitacao.Perfil, Solicitacao.SenhaInicial,
                  ConfirmacaoIndeterminada, Solicitacao.Direitos, Solicitacao.AtualizarDireitos);
}

void CarregarListaUsuarios(platform::db::MemoryTable& Destino) {
    auto q = AbrirConsultaFireDAC(
        QStringLiteral("select USU_IDUSUARIO, USU_APELIDO from TBUSUARIO order by USU_APELIDO"));
    // Copies the rows into the memory table, which the caller can then use without the query, a
    // local of this function.
    Destino.CopyFrom(q.Consulta());
}

void CarregarNaturezasLancamento(platform::db::MemoryTable& Destino) {
    auto q = AbrirConsultaFireDAC(QStringLiteral(
        "select NTL_IDNATLANCAMENTO, NTL_DESCRICAO from TBNATLANCAMENTO order by NTL_DESCRICAO"));
    Destino.CopyFrom(q.Consulta());
}

// Replaces the whole set of rights: the clearing procedure runs first, then one insert for each
// entry, so an empty list only clears. Both steps use the caller's connection and belong in one
// transaction, otherwise a failed insert would leave the user with part of the rights.
void GravarDireitosUsuario(platform::db::Connection& Conexao, int Usuario,
                           const QList<TDireitoPerfilUsuario>& Direitos) {
    Conexao.ExecSQL(QStringLiteral("execute procedure SP_TBUSUARIODIREITO_EXCLUIRTUDO(:Usuario)"),
                    {Usuario});
    for (const auto& d : Direitos) {
        // GerarArquivo goes into the last parameter, named Imprimir; the flags travel as "S" or
        // "N".
        Conexao.ExecSQL(QStringLiteral("execute procedure SP_TBUSUARIODIREITO_INSERIR(:Usuario, "
                                       ":Menu, :Ativo, :Inserir, :Alterar, :Excluir, :Imprimir)"),
                        {Usuario, d.Menu, SimNao(d.Ativo), SimNao(d.Inserir), SimNao(d.Alterar),
                         SimNao(d.Excluir), SimNao(d.GerarArquivo)});
    }
}

// Returns 0 when the password was changed, 1 when the user does not exist or the current password
// does not match, and 2 when the new password and its confirmation differ. With both passwords
// wrong the answer is 1, as the current one is tested first.
int AlterarSenhaUsuario(int Codigo, const QString& SenhaAtual, const QString& SenhaNova,
                        const QString& Confirmacao, const QString& ChaveSenhas) {
    // An empty argument means the configured key. It is read before the transaction starts, so no
    // row is locked while that is done.
    const QString chave = ChaveSenhas.isEmpty() ? LerChaveSenhas() : ChaveSenhas;
    auto conexao = CriarConexaoTransacional();
    platform::db::WriteTransaction transacao(*conexao);
    transacao.Start();
    platform::db::Query q(*conexao);
    // The lock holds the row until the transaction ends, so no other session can change the
    // password between the comparison and the update.
    q.Open(
        QStringLiteral("select USU_SENHA from TBUSUARIO where USU_IDUSUARIO = :CODIGO with lock"),
        {Codigo});
    const bool existe = !q.Eof();
    const QString armazenada = q.FieldByName("USU_SENHA").AsString().trimmed();
    q.Close();
    // The stored value is unscrambled and compared with the typed password, case included.
    if (!existe || EmbaralharSenha(kDesembaralhar, armazenada, chave) != SenhaAtual) {
        transacao.Rollback();
        return 1;
    }
    if (SenhaNova != Confirmacao) {
        transacao.Rollback();
        return 2;
    }
    const int alterados = conexao->ExecSQL(
        QStringLiteral("update TBUSUARIO set USU_SENHA = :SENHA where USU_IDUSUARIO = :CODIGO"),
        {EmbaralharSenha(kEmbaralhar, SenhaNova, chave), Codigo});
    if (alterados != 1) {
        transacao.Rollback();
        throw DbError(QStringLiteral("Não foi possível atualizar a senha do usuário."));
    }
    transacao.Commit();
    return 0;
}

// Returns 0 when deleted, 1 when no such user exists, 2 when other records still refer to the user
// and 3 when the commit's outcome is unknown. Other failures are thrown. The master check comes
// before any connection is opened.
int ExcluirUsuario(int Codigo, const TUsuario& Sessao) {
    if (!Sessao.Master()) {
        throw EInvalidOpException(
            QStringLiteral("Somente o usuário master pode alterar o cadastro de usuários."));
    }
    auto conexao = CriarConexaoTransacional();
    platform::db::WriteTransaction transacao(*conexao);
    try {
        transacao.Start();
        const int apagados = conexao->ExecSQL(
            QStringLiteral("delete from TBUSUARIO where USU_IDUSUARIO = :CODIGO"), {Codigo});
        if (apagados == 0) {
            transacao.Rollback();
            return 1;
        }
        transacao.Commit();
    } catch (const platform::db::ForeignKeyViolationError&) {
        // This handler has to stay above the one for std::exception, which would otherwise take
        // the foreign key error first and rethrow it instead of giving 2.
        transacao.Rollback();
        return 2;
    } catch (const std::exception& e) {
        // No rollback here, as the deletion may already be in effect. Unlike the profile save,
        // which sets a flag and throws, this case is told by the return value.
        if (transacao.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate) {
            return 3;
        }
        transacao.Rollback();
        throw;
    }
    return 0;
}

// Deletes on behalf of the program's session user, whose master flag decides whether it is
// allowed.
int ExcluirUsuario(int Codigo) {
    return ExcluirUsuario(Codigo, UsuarioSessao());
}

}  // namespace framework
