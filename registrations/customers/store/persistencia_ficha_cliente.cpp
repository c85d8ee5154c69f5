/*
 * Loads one customer card with its phones, history and weapon rows into four cached tables, lets
 * callers change them in memory, and saves them in a single write transaction. Abrir or
 * PrepararClone has to run first, because they fill the tables and the column sizes that the later
 * checks use. The Adicionar methods and DefinirValor touch only the cached rows, and Gravar
 * validates, writes, re-reads and compares them before it commits. The connection is shared by
 * these methods and closed after each database operation, on success and on failure, so the cached
 * tables carry the state between calls. The free functions at the end fill lists over a connection
 * that the caller supplies and that they leave open.
 */
#include "registrations/customers/store/persistencia_ficha_cliente.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "platform/fxutil/cpf_cnpj.h"
#include "platform/fxutil/texto.h"
#include "platform/fxutil/validadores_cadastro.h"

namespace registrations {

using framework::TAcaoCadastroSimples;
using framework::TConfirmacaoCadastro;
using platform::base::Currency;
using platform::db::CachedTable;
using platform::db::DbError;
using platform::db::ErrorText;
using platform::db::Query;
using platform::db::WriteTransaction;
using namespace mensagens_ficha_cliente;

namespace {

const QString kTabelaFicha = QStringLiteral("TBCLIENTE");
const QString kTabelaTelefones = QStringLiteral("TBCLIFONE");
const QString kTabelaHistorico = QStringLiteral("TBCLIHISTORICO");
const QString kTabelaArmas = QStringLiteral("TBCLIARMA");

// The four selects serve both the initial load and the re-read in ConferirTabela, which looks up
// the cached columns by name. A column dropped from one of them is therefore neither loaded nor
// compared.
const QString kSelectFicha =
    QStringLiteral("select * from TBCLIENTE where CLI_IDCLIENTE = :CODIGO");
const QString kSelectTelefones = QStringLiteral(
    "select CLIF_IDCLIENTE, CLIF_FONE, CLIF_TIPO, CLIF_RAMAL, CLIF_CONTATO from TBCLIFONE where "
    "CLIF_IDCLIENTE = :CODIGO");
const QString kSelectHistorico =
    QStringLiteral("select * from TBCLIHISTORICO where CLIH_IDCLIENTE = :CODIGO");
const QString kSelectArmas = QStringLiteral("select * from TBCLIARMA where ID_CLIENTE = :CODIGO");

// A phone has no generated key: customer, number and type together identify it, so one number can
// appear under two types. The history and weapon rows are identified by a generated code instead.
const QStringList kChaveTelefones{QStringLiteral("CLIF_IDCLIENTE"), QStringLiteral("CLIF_FONE"),
                                  QStringLiteral("CLIF_TIPO")};
const QStringList kChaveHistorico{QStringLiteral("CLIH_IDCLIHISTORICO")};
const QStringList kChaveArmas{QStringLiteral("ID_TBCLIARMA")};

// The columns a clone takes from its source, in the order they are copied.
const QStringList kColunasClone{"CLI_CONJUGE",
                                "CLI_DTNASCCONJUGE",
                                "CLI_EMAIL",
                                "CLI_EMPENDBAIRRO",
                                "CLI_EMPENDCEP",
                                "CLI_EMPENDCIDADE",
                                "CLI_EMPENDCOMPLEMENTO",
                                "CLI_EMPENDERECO",
                                "CLI_EMPENDNUMERO",
                                "CLI_EMPENDUF",
                                "CLI_EMPFONE",
                                "CLI_EMPRESA",
                                "CLI_ENDBAIRRO",
                                "CLI_ENDCEP",
                                "CLI_ENDCIDADE",
                                "CLI_ENDCOB",
                                "CLI_ENDCOBBAIRRO",
                                "CLI_ENDCOBCEP",
                                "CLI_ENDCOBCIDADE",
                                "CLI_ENDCOBCOMPLEMENTO",
                                "CLI_ENDCOBNUMERO",
                                "CLI_ENDCOBUF",
                                "CLI_ENDCOMPLEMENTO",
                                "CLI_ENDERECO",
                                "CLI_ENDNUMERO",
                                "CLI_ENDUF",
                                "CLI_ESTCIVIL",
                                "CLI_IDGRUPO",
                                "CLI_IDPROFISSAO",
                                "CLI_MAE",
                                "CLI_OBSERVACAO",
                                "CLI_PAI",
                                "CLI_SUFRAMA",
                                "CLI_FOTO",
                                "CLI_TPPESSOA",
                                "CLI_VLRLIMITE",
                                "CLI_VLRSALARIO",
                                "CLI_WEBSITE"};

// The captions of the card's fields in the messages about their texts.
QString RotuloCampo(const QString& coluna) {
    // Built once, on the first call, and shared by later ones.
    static const QHash<QString, QString> rotulos{
        {"CLI_RAZAOSOCIAL", QStringLiteral("Nome ou razão social")},
        {"CLI_NOMEFANTASIA", QStringLiteral("Nome fantasia")},
        {"CLI_CNPJCPF", QStringLiteral("CPF ou CNPJ")},
        {"CLI_INSCESTRG", QStringLiteral("Inscrição estadual")},
        {"CLI_PAI", QStringLiteral("Nome do pai")},
        {"CLI_MAE", QStringLiteral("Nome da mãe")},
        {"CLI_ENDERECO", QStringLiteral("Endereço")},
        {"CLI_ENDBAIRRO", QStringLiteral("Bairro")},
        {"CLI_ENDCIDADE", QStringLiteral("Cidade")},
        {"CLI_ENDCEP", QStringLiteral("CEP")},
        {"CLI_EMAIL", QStringLiteral("E-mail")},
        {"CLI_OBSERVACAO", QStringLiteral("Observação")},
        {"CLIF_FONE", QStringLiteral("Telefone")},
        {"CLIF_CONTATO", QStringLiteral("Contato")},
        {"CLIH_DESCRICAO", QStringLiteral("Histórico")},
    };
    const auto it = rotulos.find(coluna);
    // CLI_ENDCEP becomes "CEP (CLI_ENDCEP)", while a column without a caption, such as
    // CLI_SUFRAMA, is shown by its bare name.
    return it != rotulos.end() ? QStringLiteral("%1 (%2)").arg(*it, coluna) : coluna;
}

// Null and null, or equal values (texts without trailing blanks, blobs byte by byte).
bool Iguais(const QVariant& lido, const QVariant& gravado) {
    return platform::db::SameStoredValue(lido, gravado);
}

}  // namespace

TPersistenciaFichaCliente::TPersistenciaFichaCliente(const QString& DefinicaoConexao, int Usuario)
    : FConexao(framework::CriarConexaoTransacional(DefinicaoConexao)),
      FFicha(kTabelaFicha, {QStringLiteral("CLI_IDCLIENTE")}),
      FTelefones(kTabelaTelefones, kChaveTelefones),
      FHistorico(kTabelaHistorico, kChaveHistorico),
      FArmas(kTabelaArmas, kChaveArmas),
      FUsuario(Usuario) {
    // Only the card turns changed-only writing off. The three detail tables share its where mode
    // but keep the default for that setting.
    FFicha.SetWhereMode(platform::db::WhereMode::AllColumns);
    FFicha.SetWriteChangedOnly(false);
    for (CachedTable* t : {&FTelefones, &FHistorico, &FArmas})
        t->SetWhereMode(platform::db::WhereMode::AllColumns);
}

TPersistenciaFichaCliente::~TPersistenciaFichaCliente() = default;

// Fills FColunas from the Firebird system tables, with keys such as "TBCLIENTE.CLI_EMAIL".
// VerificarTextos depends on these sizes, which is why Abrir calls this before it loads anything.
void TPersistenciaFichaCliente::CarregarTamanhos() {
    // An empty map means not loaded yet, so the metadata query runs once per object and not on
    // each Abrir.
    if (!FColunas.isEmpty())
        return;
    Query q(*FConexao);
    // Firebird pads its system names with blanks. Without the trim the keys would not match the
    // ones TamanhoCampo builds. RDB$CHARACTER_LENGTH counts characters, not bytes, so it can be
    // compared with the length of a text.
    q.Open(QStringLiteral(
               "select trim(RF.RDB$RELATION_NAME), trim(RF.RDB$FIELD_NAME), "
               "F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_TYPE from RDB$RELATION_FIELDS RF join "
               "RDB$FIELDS F on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE where RF.RDB$RELATION_NAME "
               "in (:FICHA, :TELEFONES, :HISTORICO, :ARMAS)"),
           {kTabelaFicha, kTabelaTelefones, kTabelaHistorico, kTabelaArmas});
    while (!q.Eof()) {
        Coluna c;
        const int tipo = q.Fields(3).AsInteger();
        // Columns of other types, text blobs among them, keep the Tamanho a new Coluna starts
        // with.
        if (tipo == 14 || tipo == 37)  // CHAR, VARCHAR
            c.Tamanho = q.Fields(2).AsInteger();
        FColunas.insert(q.Fields(0).AsString() + '.' + q.Fields(1).AsString(), c);
        q.Next();
    }
    q.Close();
}

// Names are put in capitals because that is how Firebird stores unquoted identifiers. A column
// that is not in the map yields the Tamanho of a default Coluna and adds no entry.
int TPersistenciaFichaCliente::TamanhoCampo(const QString& Tabela, const QString& Coluna) const {
    return FColunas.value(Tabela.toUpper() + '.' + Coluna.toUpper()).Tamanho;
}

// Guard for the methods that change data: the card is row 0, and without a loaded card they stop
// here with an exception instead of writing to a missing row.
int TPersistenciaFichaCliente::Linha() const {
    if (FFicha.RowCount() == 0)
        throw DbError(kNaoLocalizado);
    return 0;
}

// Unlike Linha, this does not throw without a card. It returns a null value, which callers see as
// an empty text, 0 or an invalid date.
QVariant TPersistenciaFichaCliente::Valor(const QString& Coluna) const {
    return FFicha.RowCount() > 0 ? FFicha.Value(0, Coluna) : QVariant();
}

void TPersistenciaFichaCliente::DefinirValor(const QString& Coluna, const QVariant& Valor) {
    FFicha.SetValue(Linha(), Coluna, Valor);
}

QString TPersistenciaFichaCliente::Texto(const QString& Coluna) const {
    return Valor(Coluna).toString().trimmed();
}

// Also runs for a new card, with the code just generated, so that the three detail tables are
// loaded for the same customer as FFicha.
void TPersistenciaFichaCliente::AbrirDetalhes(int Codigo) {
    FTelefones.Load(*FConexao, kSelectTelefones, {Codigo});
    FHistorico.Load(*FConexao, kSelectHistorico, {Codigo});
    FArmas.Load(*FConexao, kSelectArmas, {Codigo});
}

// Codigo 0 asks for a new card, and another value for an existing one. The new row lives only in
// the cache until Gravar succeeds.
void TPersistenciaFichaCliente::Abrir(int Codigo, const QDateTime& DataCadastro) {
    try {
        CarregarTamanhos();
        // For a new card this select still runs, so that FFicha knows its columns before a row is
        // appended.
        FFicha.Load(*FConexao, kSelectFicha, {Codigo});
        // The exception goes through the handler below, which closes the connection before passing
        // it on.
        if (Codigo != 0 && FFicha.RowCount() == 0)
            throw DbError(kNaoLocalizado);
        int codigo = Codigo;
        if (Codigo == 0) {
            const TFichaCliente nova = NovaFichaCliente(DataCadastro);
            const int r = FFicha.AppendRow();
            // The code is taken now: an abandoned card leaves a gap.
            codigo = FConexao
                         ->ExecScalar(
                             QStringLiteral("select gen_id(GEN_TBCLIENTE_ID, 1) from RDB$DATABASE"))
                         .toInt();
            const QString n = QStringLiteral("N");
            FFicha.SetValue(r, "CLI_IDCLIENTE", codigo);
            FFicha.SetValue(r, "CLI_TPPESSOA", nova.Identificacao.TipoPessoa);
            FFicha.SetValue(r, "CLI_INDIE", nova.Identificacao.IndicadorIE);
            FFicha.SetValue(r, "CLI_ENDUF", nova.Endereco.UF);
            FFicha.SetValue(r, "CLI_DTCADASTRO", nova.DataCadastro);
            FFicha.SetValue(r, "CLI_ESTCIVIL", nova.EstadoCivil);
            FFicha.SetValue(r, "CLI_SITUACAO", nova.Situacao);
            FFicha.SetValue(r, "CLI_VLRLIMITE", QVariant::fromValue(nova.LimiteCredito));
            FFicha.SetValue(r, "CLI_VLRSALARIO", QVariant::fromValue(nova.Salario));
            FFicha.SetValue(r, "CLI_PRODUTORRURAL", n);
            FFicha.SetValue(r, "CLI_FILIAR_CLUBE_TIRO", n);
            FFicha.SetValue(r, "CLI_SINCRONIZADO", n);
        }
        AbrirDetalhes(codigo);
    } catch (...) {
        FConexao->Close();
        throw;
    }
    FConexao->Close();
}

// Starts from a new card with its own code and defaults, then copies the listed columns from
// customer Codigo. The document, state registration, birth date and phones are not taken over, nor
// are the history and weapon rows.
void TPersistenciaFichaCliente::PrepararClone(int Codigo) {
    Abrir(0, QDateTime::currentDateTime());
    try {
        // Declared inside the try, so the query is destroyed before the handler closes the
        // connection it uses.
        Query origem(*FConexao);
        origem.Open(kSelectFicha, {Codigo});
        if (origem.Eof())
            throw DbError(kOrigemNaoLocalizada);
        // The copy replaces some defaults set by Abrir, namely person type, state, marital status,
        // credit limit and salary. Registration date, situation and the N flags stay those of a
        // new card.
        for (const QString& coluna : kColunasClone)
            FFicha.SetValue(0, coluna, origem.FieldByName(coluna).Value());
        origem.Close();
        // Both names are replaced by a marker text, so the clone does not pass for its source in a
        // list.
        FFicha.SetValue(0, "CLI_NOMEFANTASIA", kRegistroClonado);
        FFicha.SetValue(0, "CLI_RAZAOSOCIAL", kRegistroClonado);
    } catch (...) {
        FConexao->Close();
        throw;
    }
    FConexao->Close();
}

// Built from the cached rows and not from the database, so it includes edits that have not been
// saved. Without a card it returns a default draft.
TRascunhoFichaCliente TPersistenciaFichaCliente::Rascunho() const {
    TRascunhoFichaCliente r;
    if (FFicha.RowCount() == 0)
        return r;
    // Keeps the text as stored, unlike Texto, which trims it. Null becomes an empty text.
    const auto texto = [this](const char* c) { return Valor(QString::fromLatin1(c)).toString(); };
    TFichaCliente& f = r.Ficha;
    f.Codigo = Valor("CLI_IDCLIENTE").toInt();
    f.Identificacao.Nome = texto("CLI_RAZAOSOCIAL");
    f.Identificacao.NomeFantasia = texto("CLI_NOMEFANTASIA");
    f.Identificacao.TipoPessoa = texto("CLI_TPPESSOA");
    f.Identificacao.Documento = texto("CLI_CNPJCPF");
    f.Identificacao.Inscricao = texto("CLI_INSCESTRG");
    f.Identificacao.IndicadorIE = texto("CLI_INDIE");
    f.Identificacao.Pai = texto("CLI_PAI");
    f.Identificacao.Mae = texto("CLI_MAE");
    f.Identificacao.Nascimento = Valor("CLI_DTNASCIMENTO").toDate();
    f.Endereco.Logradouro = texto("CLI_ENDERECO");
    f.Endereco.Numero = texto("CLI_ENDNUMERO");
    f.Endereco.Complemento = texto("CLI_ENDCOMPLEMENTO");
    f.Endereco.Bairro = texto("CLI_ENDBAIRRO");
    f.Endereco.Cidade = texto("CLI_ENDCIDADE");
    f.Endereco.UF = texto("CLI_ENDUF");
    f.Endereco.CEP = texto("CLI_ENDCEP");
    f.DataCadastro = Valor("CLI_DTCADASTRO").toDateTime();
    f.Situacao = texto("CLI_SITUACAO");
    f.EstadoCivil = texto("CLI_ESTCIVIL");
    // Only an exact "S" counts as yes; null, empty and "N" all read as false.
    f.ProdutorRural = texto("CLI_PRODUTORRURAL") == QLatin1String("S");
    f.FiliadoClubeTiro = texto("CLI_FILIAR_CLUBE_TIRO") == QLatin1String("S");
    f.LimiteCredito = Valor("CLI_VLRLIMITE").value<Currency>();
    f.Salario = Valor("CLI_VLRSALARIO").value<Currency>();
    for (int i = 0; i < FTelefones.RowCount(); ++i)
        r.Telefones.append({FTelefones.Value(i, "CLIF_FONE").toString(),
                            FTelefones.Value(i, "CLIF_TIPO").toString()});
    return r;
}

// Adds the phone to the cache only and returns its row index; Gravar writes it later.
int TPersistenciaFichaCliente::AdicionarTelefone(const QString& Numero, const QString& Tipo,
                                                 const QString& Ramal, const QString& Contato) {
    // Read before AppendRow, so that a missing card throws without leaving a half-filled phone row
    // behind.
    const QVariant codigo = FFicha.Value(Linha(), "CLI_IDCLIENTE");
    const int r = FTelefones.AppendRow();
    FTelefones.SetValue(r, "CLIF_IDCLIENTE", codigo);
    FTelefones.SetValue(r, "CLIF_FONE", Numero);
    FTelefones.SetValue(r, "CLIF_TIPO", Tipo);
    // Empty extension and contact are kept as null, not as empty texts.
    FTelefones.SetValue(r, "CLIF_RAMAL", Ramal.isEmpty() ? QVariant() : QVariant(Ramal));
    FTelefones.SetValue(r, "CLIF_CONTATO", Contato.isEmpty() ? QVariant() : QVariant(Contato));
    return r;
}

// Draws the key from the generator at once and returns the index of the new cached row. The key
// has to be known before saving, because ConferirGravacao uses it to find the row again.
int TPersistenciaFichaCliente::AdicionarHistorico(const QString& Descricao) {
    const QVariant codigo = FFicha.Value(Linha(), "CLI_IDCLIENTE");
    QVariant chave;
    try {
        // Runs before AppendRow, so a database failure leaves the cached history as it was.
        chave = FConexao->ExecScalar(
            QStringLiteral("select gen_id(GEN_TBCLIHISTORICO_ID, 1) from RDB$DATABASE"));
    } catch (...) {
        FConexao->Close();
        throw;
    }
    FConexao->Close();
    const int r = FHistorico.AppendRow();
    FHistorico.SetValue(r, "CLIH_IDCLIHISTORICO", chave);
    FHistorico.SetValue(r, "CLIH_IDCLIENTE", codigo);
    FHistorico.SetValue(r, "CLIH_DATA", QDate::currentDate());
    // Without a positive user code the column is left unset, so the entry names no user.
    if (FUsuario > 0)
        FHistorico.SetValue(r, "CLIH_IDUSUARIO", FUsuario);
    FHistorico.SetValue(r, "CLIH_DESCRICAO", Descricao);
    return r;
}

// Follows the same order as AdicionarHistorico: customer code, generated key, then the row, so
// that a failure in the first two adds nothing.
int TPersistenciaFichaCliente::AdicionarArma(const QString& Arma, const QString& Calibre) {
    const QVariant codigo = FFicha.Value(Linha(), "CLI_IDCLIENTE");
    QVariant chave;
    try {
        chave = FConexao->ExecScalar(
            QStringLiteral("select gen_id(GEN_TBCLIARMA_ID, 1) from RDB$DATABASE"));
    } catch (...) {
        FConexao->Close();
        throw;
    }
    FConexao->Close();
    const int r = FArmas.AppendRow();
    FArmas.SetValue(r, "ID_TBCLIARMA", chave);
    FArmas.SetValue(r, "ID_CLIENTE", codigo);
    FArmas.SetValue(r, "ARMA", Arma);
    FArmas.SetValue(r, "CALIBRE", Calibre);
    return r;
}

// Texts that a column cannot hold (too long, or outside the connection's Latin-1) are refused
// before any write, naming the field.
QString TPersistenciaFichaCliente::VerificarTextos() const {
    // Stops at the first offending value and returns its message. An empty result means that all
    // the texts fit.
    for (const CachedTable* t : {&FFicha, &FTelefones, &FHistorico, &FArmas}) {
        for (int r = 0; r < t->RowCount(); ++r) {
            // Rows nobody touched are skipped, so only texts in new or changed rows can stop a
            // save.
            if (t->State(r) == platform::db::RowState::Unchanged)
                continue;
            for (const QString& campo : t->Fields()) {
                const QVariant v = t->Value(r, campo);
                // Null, numbers, dates and blobs read as bytes have no text to measure.
                if (v.isNull() || v.typeId() != QMetaType::QString)
                    continue;
                const QString texto = v.toString();
                const int tamanho = TamanhoCampo(t->Table(), campo);
                // A size of 0 means that no limit is known. With a limit of 10, a text of 10
                // characters passes and one of 11 is refused.
                if (tamanho > 0 && texto.size() > tamanho)
                    return QStringLiteral("O campo %1 aceita até %2 caracteres.")
                        .arg(RotuloCampo(campo))
                        .arg(tamanho);
                for (QChar c : texto) {
                    // Latin-1 ends at U+00FF: "ç" (U+00E7) passes, while "€" (U+20AC) is refused
                    // and quoted in the message.
                    if (c.unicode() > 0xFF)
                        return QStringLiteral(
                                   "O campo %1 contém caracteres não aceitos pelo banco de "
                                   "dados: %2.")
                            .arg(RotuloCampo(campo), QString(c));
                }
            }
        }
    }
    return {};
}

// Called by Gravar inside the write transaction, so the duplicate check runs while TBCLIENTE is
// reserved. It reports a refusal by throwing, and it may rewrite CLI_CNPJCPF in the cached row.
void TPersistenciaFichaCliente::ValidarDocumentos(int Codigo) {
    const QString uf = Texto("CLI_ENDUF");
    // A customer abroad has neither check applied, whatever the document fields hold.
    if (uf == kUFExterior)
        return;
    const bool produtor = Texto("CLI_PRODUTORRURAL") == QLatin1String("S");
    // A blank document is accepted; the checks below apply only when something is left after
    // normalising.
    const QString documento = NormalizarDocumento(Valor("CLI_CNPJCPF").toString());
    if (!documento.isEmpty()) {
        // Only digits and the capital letters of the alphanumeric CNPJ may remain.
        if (documento != platform::fxutil::DigitosDocumento(documento) ||
            !platform::fxutil::ValidarCPFouCNPJ(documento).isEmpty())
            throw DbError(kDocumentoInvalido);
        // Rural producers are exempt from the uniqueness check, so several cards may carry the
        // same document.
        if (!produtor) {
            Query q(*FConexao);
            // The stored column is normalised within the query as well, because other rows may
            // hold the document in another format. Excluding the card's own code lets a customer
            // be saved again without counting as its own duplicate.
            q.Open(QStringLiteral("select count(*) from TBCLIENTE where CLI_IDCLIENTE <> :CODIGO "
                                  "and %1 = :DOCUMENTO")
                       .arg(ExpressaoDocumentoNormalizado(QStringLiteral("CLI_CNPJCPF"))),
                   {Codigo, documento});
            const qint64 outros = q.Fields(0).AsLargeInt();
            q.Close();
            if (outros > 0)
                throw DbError(kDocumentoDuplicado);
        }
        // The normalised form goes into the cached row before ApplyWrites, so it is what gets
        // stored, compared by ConferirGravacao and returned in the draft.
        if (Valor("CLI_CNPJCPF").toString() != documento)
            DefinirValor("CLI_CNPJCPF", documento);
    }
    const QString inscricao = Texto("CLI_INSCESTRG");
    if (inscricao.isEmpty())
        return;
    // A natural person's field holds the identity card, unless a rural producer.
    if (!produtor && Texto("CLI_TPPESSOA") != QLatin1String("J"))
        return;
    QString mensagem;
    // An empty registration never reaches this point. The validator explains a refusal in
    // mensagem, which is added to the thrown text.
    if (!platform::fxutil::InscricaoEstadualValida(inscricao, uf, mensagem))
        throw DbError(kInscricaoInvalida + mensagem);
}

// Re-reads the customer's rows through the same connection, so it sees the writes not yet
// committed. Any difference from the cache, for example a value altered by a trigger or a row
// added by someone else, makes it return false.
bool TPersistenciaFichaCliente::ConferirTabela(const CachedTable& Tabela, const QString& Select,
                                               const QStringList& Chaves, int Codigo) {
    Query q(*FConexao);
    q.Open(Select, {Codigo});
    QVector<QVector<QVariant>> lidos;
    const QStringList campos = Tabela.Fields();
    while (!q.Eof()) {
        QVector<QVariant> linha;
        // Values are stored in the order of campos, so one column index serves both the rows read
        // and the cached ones.
        for (const QString& c : campos)
            linha.append(q.FieldByName(c).Value());
        lidos.append(linha);
        q.Next();
    }
    q.Close();
    // Catches extra rows that the loop below would miss: with 3 cached and 4 stored phones, each
    // cached one could still find its match.
    if (lidos.size() != Tabela.RowCount())
        return false;
    QVector<int> chaves;
    // Each key has to be among the table's fields; otherwise indexOf gives -1, which is no valid
    // index into a row.
    for (const QString& k : Chaves)
        chaves.append(int(campos.indexOf(k)));
    for (int r = 0; r < Tabela.RowCount(); ++r) {
        const QVector<QVariant>* achado = nullptr;
        // Rows are matched by key and not by position, since the selects have no order by.
        for (const auto& lido : lidos) {
            bool igual = true;
            for (int k : chaves)
                igual = igual && Iguais(lido[k], Tabela.Value(r, campos[k]));
            if (igual) {
                achado = &lido;
                break;
            }
        }
        if (!achado)
            return false;
        // The key only picks the row; the remaining columns have to agree too.
        for (int c = 0; c < campos.size(); ++c) {
            if (!Iguais((*achado)[c], Tabela.Value(r, campos[c])))
                return false;
        }
    }
    return true;
}

// The card is compared first, and the first table that differs ends the check.
bool TPersistenciaFichaCliente::ConferirGravacao(int Codigo) {
    return ConferirTabela(FFicha, kSelectFicha, {QStringLiteral("CLI_IDCLIENTE")}, Codigo) &&
           ConferirTabela(FTelefones, kSelectTelefones, kChaveTelefones, Codigo) &&
           ConferirTabela(FHistorico, kSelectHistorico, kChaveHistorico, Codigo) &&
           ConferirTabela(FArmas, kSelectArmas, kChaveArmas, Codigo);
}

// Both writing methods commit through here, after setting their result to ccIndeterminada.
void TPersistenciaFichaCliente::ConfirmarTransacao(WriteTransaction& Transacao) {
    Transacao.Commit();
}

// A failure to close is added to the message and not thrown, so it cannot hide or change a result
// already reached. A confirmed save may therefore come back with a message.
void TPersistenciaFichaCliente::Liberar(QString& Mensagem) {
    try {
        FConexao->Close();
    } catch (const std::exception& e) {
        Mensagem = (Mensagem + kFalhaLiberar + ErrorText(e)).trimmed();
    }
}

// Writes the cached tables; the draft passed as the unnamed second parameter is not used. Failures
// come back as a result and Mensagem, with ccRejeitada when nothing was committed and
// ccIndeterminada when the outcome is unknown. Dados is filled only after a confirmed save.
TConfirmacaoCadastro TPersistenciaFichaCliente::Gravar(TAcaoCadastroSimples Acao,
                                                       const TRascunhoFichaCliente&,
                                                       TRascunhoFichaCliente& Dados,
                                                       QString& Mensagem) {
    Mensagem.clear();
    FErro.clear();
    if (FFicha.RowCount() == 0) {
        Mensagem = kNaoLocalizado;
        return TConfirmacaoCadastro::ccRejeitada;
    }
    // csExcluir does not delete the customer: it sets CLI_SITUACAO to "B" and saves the card like
    // any other change. A blocked card skips the CEP and document checks, so incomplete data does
    // not prevent the blocking, but its changed texts are still verified.
    const bool bloqueio = Acao == TAcaoCadastroSimples::csExcluir;
    // The checks apply to the row that is written.
    const QString uf = Texto("CLI_ENDUF");
    const bool exterior = uf == kUFExterior;
    if (!bloqueio && !exterior && !platform::fxutil::CEPValido(Texto("CLI_ENDCEP"), uf)) {
        Mensagem = kCEPInvalido;
        return TConfirmacaoCadastro::ccRejeitada;
    }
    if (const QString texto = VerificarTextos(); !texto.isEmpty()) {
        Mensagem = texto;
        return TConfirmacaoCadastro::ccRejeitada;
    }
    // A save that checks the document for duplicates holds TBCLIENTE for protected writing,
    // so that two workstations cannot both pass the check with one document.
    QStringList reservadas;
    // These conditions mirror the ones under which ValidarDocumentos looks for duplicates, and the
    // two have to change together. In other cases the list stays empty and no table is reserved.
    if (!bloqueio && !exterior && Texto("CLI_PRODUTORRURAL") != QLatin1String("S") &&
        !NormalizarDocumento(Valor("CLI_CNPJCPF").toString()).isEmpty())
        reservadas << kTabelaFicha;

    const int codigo = Valor("CLI_IDCLIENTE").toInt();
    TConfirmacaoCadastro resultado = TConfirmacaoCadastro::ccRejeitada;
    {
        // The inner block ends the transaction object's life before Liberar closes the connection.
        WriteTransaction tx(*FConexao, reservadas);
        try {
            tx.Start();
            if (bloqueio)
                DefinirValor("CLI_SITUACAO", QStringLiteral("B"));
            else
                ValidarDocumentos(codigo);
            // Set for saves and blocks alike, so that both leave the card marked as not
            // synchronised.
            DefinirValor("CLI_SINCRONIZADO", QStringLiteral("N"));
            DefinirValor("CLI_DTALTERACAO", QDateTime::currentDateTime());
            try {
                // Deletes go first, so a phone removed and entered again with the same number and
                // type does not collide with its old row.
                for (CachedTable* t : {&FArmas, &FHistorico, &FTelefones})
                    t->ApplyDeletes(*FConexao);
                // The card is written before its details, so the rows of a new customer refer to a
                // card that already exists.
                for (CachedTable* t : {&FFicha, &FTelefones, &FHistorico, &FArmas})
                    t->ApplyWrites(*FConexao);
            } catch (const std::exception& e) {
                // FErro keeps the bare database text, while the message shown gets a prefix. The
                // inner try limits this to the write statements; validation errors leave FErro
                // empty.
                FErro = ErrorText(e);
                throw DbError(kNaoGravou + FErro);
            }
            // Compared before the commit, while a difference can still be undone by the rollback
            // below.
            if (!ConferirGravacao(codigo))
                throw DbError(kDivergem);
            // Set before the commit on purpose: if the call fails midway, for example on a lost
            // connection, the server may or may not have committed, and the caller must not be
            // told that the save was rejected.
            resultado = TConfirmacaoCadastro::ccIndeterminada;
            ConfirmarTransacao(tx);
            resultado = TConfirmacaoCadastro::ccConfirmada;
            // Runs only after the commit, so a refused save keeps its rows pending and can be
            // tried again.
            for (CachedTable* t : {&FFicha, &FTelefones, &FHistorico, &FArmas})
                t->AcceptChanges();
        } catch (const std::exception& e) {
            Mensagem = ErrorText(e);
            // Once a commit has been requested its outcome is open, so a rollback is tried only
            // before that point. A failing rollback extends the message and does not replace the
            // first error.
            if (!tx.CommitRequested()) {
                const QString falha = tx.Rollback();
                if (!falha.isEmpty())
                    Mensagem += kFalhaEncerrar + falha;
            }
        }
    }
    Liberar(Mensagem);
    // The draft is rebuilt to give the caller the values as saved, including the normalised
    // document.
    if (resultado == TConfirmacaoCadastro::ccConfirmada)
        Dados = Rascunho();
    return resultado;
}

// Marks the whole customer table, as the update has no where clause. The result follows the same
// steps as in Gravar: rejected until the commit starts, then indeterminate, then confirmed.
TConfirmacaoCadastro TPersistenciaFichaCliente::MarcarClientesParaSincronizar(QString& Mensagem) {
    Mensagem.clear();
    TConfirmacaoCadastro resultado = TConfirmacaoCadastro::ccRejeitada;
    {
        WriteTransaction tx(*FConexao);
        try {
            tx.Start();
            FConexao->ExecSQL(QStringLiteral("update TBCLIENTE set CLI_SINCRONIZADO = "
                                             ":SINCRONIZADO, CLI_DTALTERACAO = :DATA"),
                              {QStringLiteral("N"), QDateTime::currentDateTime()});
            resultado = TConfirmacaoCadastro::ccIndeterminada;
            ConfirmarTransacao(tx);
            resultado = TConfirmacaoCadastro::ccConfirmada;
        } catch (const std::exception& e) {
            Mensagem = ErrorText(e);
            if (!tx.CommitRequested()) {
                const QString falha = tx.Rollback();
                if (!falha.isEmpty())
                    Mensagem += kFalhaEncerrar + falha;
            }
        }
    }
    Liberar(Mensagem);
    return resultado;
}

// Lists the purchases of the loaded card; without a card the code is 0.
void TPersistenciaFichaCliente::CarregarCompras(platform::db::MemoryTable& Destino,
                                                const QDate& Mes) {
    const int codigo = Valor("CLI_IDCLIENTE").toInt();
    try {
        CarregarComprasMes(*FConexao, Destino, codigo, Mes);
    } catch (...) {
        FConexao->Close();
        throw;
    }
    FConexao->Close();
}

// Copies the result into Destino while the query is still open, so the data stays usable after the
// connection is closed.
void TPersistenciaFichaCliente::CarregarCatalogo(const QString& SQL,
                                                 platform::db::MemoryTable& Destino,
                                                 const QVariantList& Parametros) {
    try {
        Query q(*FConexao);
        q.Open(SQL, Parametros);
        Destino.CopyFrom(q);
        q.Close();
    } catch (...) {
        FConexao->Close();
        throw;
    }
    FConexao->Close();
}

// The phone types are optional: a null pointer skips that query. The lists load one after another,
// so a failure in a later one leaves the earlier ones filled.
void TPersistenciaFichaCliente::CarregarCatalogos(platform::db::MemoryTable& Grupos,
                                                  platform::db::MemoryTable& Profissoes,
                                                  platform::db::MemoryTable* TiposTelefone) {
    CarregarCatalogo(
        QStringLiteral("select ID, DESCRICAO from TB_CLIENTE_GRUPO order by DESCRICAO"), Grupos);
    CarregarCatalogo(QStringLiteral("select PRO_IDPROFISSAO, PRO_DESCRICAO from TBPROFISSAO order "
                                    "by PRO_DESCRICAO"),
                     Profissoes);
    if (TiposTelefone)
        CarregarCatalogo(QStringLiteral("select TPF_IDTIPOFONE, TPF_DESCRICAO from TBTIPOFONE "
                                        "order by TPF_DESCRICAO"),
                         *TiposTelefone);
}

void CarregarClientesManutencao(platform::db::Connection& Conexao,
                                platform::db::MemoryTable& Destino) {
    Query q(Conexao);
    // The list function joins a customer's phones into one cell separated by blanks, which keeps
    // one row per customer. Customers without phones or birth date still appear, with null in
    // those columns. The code breaks ties between equal names, so the order is stable.
    q.Open(QStringLiteral(
        "select C.CLI_IDCLIENTE, C.CLI_RAZAOSOCIAL, C.CLI_NOMEFANTASIA, C.CLI_CNPJCPF, "
        "C.CLI_SITUACAO, extract(month from C.CLI_DTNASCIMENTO) as MESANIVERSARIO, (select "
        "list(F.CLIF_FONE, ' ') from TBCLIFONE F where F.CLIF_IDCLIENTE = C.CLI_IDCLIENTE) as "
        "TELEFONES from TBCLIENTE C order by CLI_RAZAOSOCIAL, CLI_IDCLIENTE"));
    Destino.CopyFrom(q);
    q.Close();
}

bool EmpresaComercializaArmas(platform::db::Connection& Conexao) {
    Query q(Conexao);
    q.Open(QStringLiteral(
        "select EMP_COMERCIALIZA_ARMAS_FOGO from TBEMPRESA where EMP_IDEMPRESA = 1"));
    // A missing company row, a null or any value but "S" counts as no. Eof is tested first, so no
    // field is read without a row.
    const bool vende = !q.Eof() && q.Fields(0).AsString().trimmed() == QLatin1String("S");
    q.Close();
    return vende;
}

// Selects one calendar month; the day in Mes does not matter.
void CarregarComprasMes(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino,
                        int Cliente, const QDate& Mes) {
    const QDate inicio(Mes.year(), Mes.month(), 1);
    // The end is the first day of the next month and is excluded by the query. For 17 March 2024
    // the range runs from 1 March to before 1 April, so a sale at 23:59 on the 31st counts;
    // December moves on to January of the next year.
    const QDate fim = inicio.addMonths(1);
    Query q(Conexao);
    // The left join keeps sales whose user is not found, with a null name. A sale without items
    // has a null total, as sum over no rows is null.
    q.Open(QStringLiteral(
               "select V.VEN_IDVENDA, V.VEN_SITUACAO, U.USU_NOME as VEN_USUNOME, V.VEN_DATA, "
               "(select sum(I.VENI_VLRTOTAL) from TBVENDAITEM I where I.VENI_IDVENDA = "
               "V.VEN_IDVENDA) as VEN_VLRCOMPRA from TBVENDA V left join TBUSUARIO U on "
               "U.USU_IDUSUARIO = V.VEN_IDUSUARIO where V.VEN_IDCLIENTE = :CLIENTE and V.VEN_DATA "
               ">= :INICIO and V.VEN_DATA < :FIM order by V.VEN_DATA, V.VEN_IDVENDA"),
           {Cliente, QDateTime(inicio, QTime(0, 0)), QDateTime(fim, QTime(0, 0))});
    Destino.CopyFrom(q);
    q.Close();
}

}  // namespace registrations
