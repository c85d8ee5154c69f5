/*
 * Loads one user's profile, screen layout and menu rights from the database, records in the user's
 * row whether it is connected, and keeps the one user object of the running program. The free
 * functions at the end drive that object: the start loads the user, sets the started flag and then
 * connects, which loads the user a second time. The end takes the object out, resets the flag and
 * disconnects only when the flag was set. Connection marks are committed in a transaction of their
 * own, apart from the reads.
 */
#include "framework/session/store/usuario.h"

#include "framework/startup/core/app_info.h"
#include "framework/startup/core/app_log.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"

#include <QFile>
#include <QFileInfo>
#include <memory>

namespace framework {

using platform::db::Connection;
using platform::db::Query;

namespace {

const QString kErroEstado =
    QStringLiteral("Ocorreu o seguinte erro ao atualizar o estado do usuário:\r");

// The comparison is exact: "s" or an empty text counts as no.
bool Sim(const platform::db::Field& campo) {
    return campo.AsString() == QLatin1String("S");
}

QString TextoDoErro(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

}  // namespace

TUsuario::TUsuario()
    : FDireitos(std::make_shared<TUsuarioDireitos>()),
      FArquivoLayout(PastaPrograma() + QStringLiteral("layout.ini")) {}

void TUsuario::SetCodigo(int codigo) {
    FCodigo = codigo;
    Atualizar();
}

TPermissaoMenu TUsuario::Permissao(const QString& menu) const {
    return PermissaoDoMenu(FMaster, *FDireitos, menu);
}

// The code goes back to 0, so a later Desconectar returns without touching the database.
void TUsuario::Clear() {
    FNome.clear();
    FNomeCompleto.clear();
    FCodigo = 0;
    FMaster = false;
    FAlteraPrecoVenda = false;
    FContaRBaixaPergutarLancarDiferenca = false;
    // A new list: holders of the old one keep theirs.
    FDireitos = std::make_shared<TUsuarioDireitos>();
}

void TUsuario::Atualizar() {
    auto conexao = CriarConexaoFireDAC();
    Query q(*conexao);
    q.Open(QStringLiteral(
               "select USU_APELIDO, USU_NOME, USU_TIPO, USU_CONTARBAIXALANCADIFERENCA,\r\n"
               "  USU_IDNATLANCAMENTO, USU_TPJURO, USU_TPTAXAJURO, USU_VLRJURO, USU_TPDESCONTO,\r\n"
               "  USU_VLRDESCONTO, USU_HISTORICO, USU_FIXACLIENTE, USU_DESCONTOMAXIMO,\r\n"
               "  USU_ALTPRECOVENDA, USU_LAYOUTTELA\r\n"
               "from TBUSUARIO\r\n"
               "where USU_IDUSUARIO = :USU_IDUSUARIO"),
           {FCodigo});
    // This exit comes before GravarLayout, so a user without a row leaves the layout file as it
    // was.
    if (q.Eof()) {
        q.Close();
        Clear();
        return;
    }
    GravarLayout(q.FieldByName("USU_LAYOUTTELA").AsBytes());
    FNome = q.FieldByName("USU_APELIDO").AsString();
    FNomeCompleto = q.FieldByName("USU_NOME").AsString();
    FMaster = q.FieldByName("USU_TIPO").AsString() == QLatin1String("M");
    FAlteraPrecoVenda = Sim(q.FieldByName("USU_ALTPRECOVENDA"));
    FContaRBaixaPergutarLancarDiferenca = Sim(q.FieldByName("USU_CONTARBAIXALANCADIFERENCA"));
    auto& p = FParamFinanceiro;
    p.Natureza = q.FieldByName("USU_IDNATLANCAMENTO").AsInteger();
    p.JuroTipo = q.FieldByName("USU_TPJURO").AsString();
    p.JuroTipoTaxa = q.FieldByName("USU_TPTAXAJURO").AsString();
    p.JuroValor = q.FieldByName("USU_VLRJURO").AsCurrency();
    p.DescTipo = q.FieldByName("USU_TPDESCONTO").AsString();
    p.DescValor = q.FieldByName("USU_VLRDESCONTO").AsCurrency();
    p.Historico = q.FieldByName("USU_HISTORICO").AsString();
    p.Fixa = Sim(q.FieldByName("USU_FIXACLIENTE"));
    p.VlrMaxDesconto = q.FieldByName("USU_DESCONTOMAXIMO").AsCurrency();
    q.Close();
    // Assigned only once the whole list was read: an error in the rights query leaves the previous
    // list in place.
    FDireitos = CarregarDireitos(*conexao, FCodigo);
}

// An empty layout keeps a file that is already there; with no file yet, one holding just a line
// break is created. Truncating matters when the new layout is shorter, as the end of the old one
// would otherwise remain.
void TUsuario::GravarLayout(const QByteArray& layout) const {
    if (layout.isEmpty() && QFileInfo::exists(FArquivoLayout)) {
        return;
    }
    // Nothing reads the file back; failing to write it must not stop the login.
    QFile arquivo(FArquivoLayout);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        arquivo.write(layout + "\r\n") < 0) {
        RegistrarLogAviso(QStringLiteral("Não foi possível gravar %1: %2")
                              .arg(FArquivoLayout, arquivo.errorString()));
    }
}

// The mark is committed before the reload starts, so when only the reload fails the row already
// says connected, and the exit has to undo it.
void TUsuario::Conectar() {
    try {
        RegistrarConexaoUsuario(FCodigo, true);
        Atualizar();
    } catch (const std::exception& e) {
        throw EUsuarioSessao(kErroEstado + TextoDoErro(e));
    }
}

// Code 0 means that no user was loaded or that its row was gone at the last reload, so there is no
// row to mark.
void TUsuario::Desconectar() {
    if (FCodigo <= 0) {
        return;
    }
    try {
        RegistrarConexaoUsuario(FCodigo, false);
    } catch (const std::exception& e) {
        throw EUsuarioSessao(kErroEstado + TextoDoErro(e));
    }
}

bool TUsuario::ColunaSimNao(const QString& coluna) const {
    // The column name is one of two fixed names of this class, never outside input.
    auto consulta =
        AbrirConsultaFireDAC(QStringLiteral("select %1 from TBUSUARIO where USU_IDUSUARIO = "
                                            ":USU_IDUSUARIO")
                                 .arg(coluna),
                             {FCodigo});
    // Unlike Sim, this ignores blanks around the value: "S " is a yes here.
    return consulta->FieldByName(coluna).AsString().trimmed() == QLatin1String("S");
}

bool TUsuario::HabilitaCampoDescontoeJurosLiquidacaTitulo() const {
    return ColunaSimNao(QStringLiteral("USU_ALT_DESCEJUROS_BAIXATITULO"));
}

// Atualizar stores this same column in the object; the fresh read can differ from that stored
// value until the next reload.
bool TUsuario::HabilitaPerguntaLancarDiferenca() const {
    return ColunaSimNao(QStringLiteral("USU_CONTARBAIXALANCADIFERENCA"));
}

void RegistrarConexaoUsuario(int codigo, bool conectado) {
    auto conexao = CriarConexaoTransacional();
    conexao->StartTransaction();
    try {
        // Left unset when disconnecting, both are written as nulls, which erases the computer
        // noted at the last connection.
        QVariant terminal;
        QVariant ip;
        if (conectado) {
            terminal = NomeTerminal();
            ip = EnderecoIPLocal();
        }
        conexao->ExecSQL(
            QStringLiteral("update TBUSUARIO set USU_CONECTADO = :CONECTADO,\r\n"
                           "  USU_TERMINAL = :TERMINAL, USU_TERMINALIP = :TERMINALIP\r\n"
                           "where USU_IDUSUARIO = :USU_IDUSUARIO"),
            {conectado ? QStringLiteral("S") : QStringLiteral("N"), terminal, ip, codigo});
        conexao->Commit();
    } catch (...) {
        // A failing rollback is swallowed here so that the rethrow below still passes on the error
        // that caused it.
        try {
            conexao->Rollback();
        } catch (const platform::db::DbError&) {
            // The first error is the one to report.
        }
        throw;
    }
}

// The left join tells an unknown user from one without rights. An unknown code gives no row at all
// and raises; a user without rights gives one row whose right columns are null, which the loop
// skips, so the list comes back empty.
IUsuarioDireitos CarregarDireitos(Connection& conexao, int codigo) {
    Query q(conexao);
    q.Open(QStringLiteral("select D.USD_MENU, D.USD_ATIVO, D.USD_INSERIR, D.USD_ALTERAR,\r\n"
                          "  D.USD_EXCLUIR, D.USD_IMPRIMIR\r\n"
                          "from TBUSUARIO U\r\n"
                          "left join TBUSUARIODIREITO D on D.USD_IDUSUARIO = U.USU_IDUSUARIO\r\n"
                          "where U.USU_IDUSUARIO = :USU_IDUSUARIO\r\n"
                          "order by D.USD_MENU"),
           {codigo});
    if (q.Eof()) {
        throw ECodigoUsuarioInvalido(QStringLiteral("Código do usuário informado não é válido!"));
    }
    auto direitos = std::make_shared<TUsuarioDireitos>();
    for (; !q.Eof(); q.Next()) {
        const QString menu = q.FieldByName("USD_MENU").AsString();
        if (menu.isEmpty()) {
            continue;
        }
        auto d = direitos->New();
        d->SetMenu(menu);
        d->SetAtivo(Sim(q.FieldByName("USD_ATIVO")));
        d->SetInserir(Sim(q.FieldByName("USD_INSERIR")));
        d->SetAlterar(Sim(q.FieldByName("USD_ALTERAR")));
        d->SetExcluir(Sim(q.FieldByName("USD_EXCLUIR")));
        // USD_IMPRIMIR is the column behind the GerarArquivo right, although the names differ.
        d->SetGerarArquivo(Sim(q.FieldByName("USD_IMPRIMIR")));
    }
    q.Close();
    return direitos;
}

IUsuarioDireitos ConsultarDireitos(int codigo) {
    auto conexao = CriarConexaoFireDAC();
    return CarregarDireitos(*conexao, codigo);
}

namespace {

// Returns the pointer itself by reference, so callers can fill it or move it out. Being local to
// the function, it is built at the first call and does not depend on the order in which globals
// are initialized.
std::unique_ptr<TUsuario>& Global() {
    static std::unique_ptr<TUsuario> usuario;
    return usuario;
}
// Kept apart from the pointer because the object exists before any login.
bool gSessaoIniciada = false;

}  // namespace

// An existing object is kept, so a layout path set before the login is still in force when
// IniciarUsuarioSessao loads the user.
void CriarUsuarioSessao() {
    if (!Global()) {
        Global() = std::make_unique<TUsuario>();
    }
}

void IniciarUsuarioSessao(int codigo) {
    CriarUsuarioSessao();
    Global()->SetCodigo(codigo);
    // Set between the two calls on purpose: if the load raises, this login has not set the flag;
    // if connecting raises, the flag stays set and the exit still writes "N".
    gSessaoIniciada = true;
    Global()->Conectar();
}

// The reference is valid until EncerrarUsuarioSessao; a call after that creates a new object with
// code 0.
TUsuario& UsuarioSessao() {
    CriarUsuarioSessao();
    return *Global();
}

bool SessaoIniciada() {
    return gSessaoIniciada;
}

void EncerrarUsuarioSessao() {
    // Moving the object into a local empties the global first. If Desconectar raises, unwinding
    // frees the object, and a second call finds neither user nor flag and does nothing.
    std::unique_ptr<TUsuario> usuario = std::move(Global());
    const bool iniciada = gSessaoIniciada;
    gSessaoIniciada = false;
    if (iniciada && usuario) {
        usuario->Desconectar();
    }
}

}  // namespace framework
