/*
 * Loads a customer and its phones into two cached tables, checks what was changed and hands the
 * result to the master-detail base for writing. Two paths share that state: Importar opens a
 * customer and overlays a spreadsheet line, while Gravar saves whatever was edited through
 * Cliente(), Telefones() or DefinirValor. Abrir must come first on either path, because it fills
 * FMestre and FDetalhe and sets FCodigo, which the duplicate check and new phone rows use.
 * EncerrarEdicao gathers the row checks and stamps a changed customer before the writing. Failures
 * leave as DbError carrying the text to show.
 */
#include "registrations/customers/store/sessao_cliente.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "platform/fxutil/validadores_cadastro.h"
#include "registrations/customers/core/ficha_cliente.h"

#include <QDateTime>

namespace registrations {

using platform::db::DbError;
using platform::db::RowState;
using namespace mensagens_importacao_cliente;

namespace {

// These names also form the left half of the FTamanhos keys, so they must match the upper-case
// names held in Firebird's system tables.
const QString kTabelaMestre = QStringLiteral("TBCLIENTE");
const QString kTabelaTelefones = QStringLiteral("TBCLIFONE");

TSessaoMestreDetalhe::TTabelas TabelasCliente() {
    return {kTabelaMestre,
            QStringLiteral("CLI_IDCLIENTE"),
            kTabelaTelefones,
            {QStringLiteral("CLIF_IDCLIENTE"), QStringLiteral("CLIF_FONE"),
             QStringLiteral("CLIF_TIPO")},
            QStringLiteral("select CLIF_IDCLIENTE, CLIF_FONE, CLIF_TIPO, CLIF_RAMAL, CLIF_CONTATO "
                           "from TBCLIFONE where CLIF_IDCLIENTE = :CODIGO order by CLIF_FONE, "
                           "CLIF_TIPO"),
            QStringLiteral("CLIF_IDCLIENTE"),
            QString()};  // the code is taken at the opening
}

// Latin-1 ends at U+00FF, so "é" (0xE9) passes and "€" (0x20AC) is refused. Caractere receives the
// first offender and is written only when the result is true.
bool ForaLatin1(const QString& texto, QChar& Caractere) {
    for (QChar c : texto) {
        if (c.unicode() > 0xFF) {
            Caractere = c;
            return true;
        }
    }
    return false;
}

}  // namespace

TClienteSessaoFireDAC::TClienteSessaoFireDAC(bool ValidarCadastro, const QString& DefinicaoConexao)
    : TSessaoMestreDetalhe(DefinicaoConexao, TabelasCliente()), FValidarCadastro(ValidarCadastro) {
    FMestre.SetWriteChangedOnly(false);
}

// Runs its query while FTamanhos is empty, so an import that opens hundreds of customers in one
// session reads the declared lengths once.
void TClienteSessaoFireDAC::CarregarTamanhos() {
    if (!FTamanhos.isEmpty())
        return;
    platform::db::Query q(*FConexao);
    // RDB$ names come padded with blanks; without the trim a key such as
    // "TBCLIENTE.CLI_RAZAOSOCIAL" would never be found by VerificarTextos.
    q.Open(QStringLiteral(
               "select trim(RF.RDB$RELATION_NAME), trim(RF.RDB$FIELD_NAME), "
               "F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_TYPE from RDB$RELATION_FIELDS RF join "
               "RDB$FIELDS F on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE where RF.RDB$RELATION_NAME "
               "in (:MESTRE, :TELEFONES)"),
           {kTabelaMestre, kTabelaTelefones});
    while (!q.Eof()) {
        const int tipo = q.Fields(3).AsInteger();
        // Other column types get no entry, which VerificarTextos later reads as length 0, meaning
        // no limit to check.
        if (tipo == 14 || tipo == 37)  // CHAR, VARCHAR
            FTamanhos.insert(q.Fields(0).AsString() + '.' + q.Fields(1).AsString(),
                             q.Fields(2).AsInteger());
        q.Next();
    }
    q.Close();
}

// Code 0 means a new customer. The generator's number travels out of the reading step through the
// local codigo, and FCodigo takes it afterwards; for an existing customer FCodigo is simply the
// code asked for.
void TClienteSessaoFireDAC::Abrir(int Codigo) {
    int codigo = Codigo;
    LerAbertura([this, Codigo, &codigo] {
        CarregarTamanhos();
        CarregarMestreDetalhe(Codigo);
        // A code that finds no row is an error rather than a silent new customer, so a stale code
        // cannot create a record.
        if (Codigo != 0 && FMestre.RowCount() == 0)
            throw DbError(QStringLiteral("Cliente não localizado."));
        // The code is taken now: a customer never written leaves a gap.
        if (Codigo == 0)
            codigo = int(FConexao->GenId(QStringLiteral("GEN_TBCLIENTE_ID")));
    });
    FCodigo = codigo;
    if (Codigo == 0) {
        const int r = FMestre.AppendRow();
        // Defaults go in before any caller's value, so an import or an edit may replace them.
        // Currency keeps four decimals: FromRaw(100) is 0.01, the limit a new customer retains
        // when none is informed.
        const std::pair<const char*, QVariant> padroes[] = {
            {"CLI_IDCLIENTE", codigo},
            {"CLI_TPPESSOA", "F"},
            {"CLI_SITUACAO", "L"},
            {"CLI_ESTCIVIL", "S"},
            {"CLI_ENDUF", "MG"},
            {"CLI_INDIE", "9"},
            {"CLI_VLRSALARIO", QVariant::fromValue(platform::base::Currency())},
            {"CLI_VLRLIMITE", QVariant::fromValue(platform::base::Currency::FromRaw(100))},
            {"CLI_DTCADASTRO", QDateTime::currentDateTime()},
            {"CLI_PRODUTORRURAL", "N"},
            {"CLI_FILIAR_CLUBE_TIRO", "N"},
        };
        for (const auto& [coluna, valor] : padroes)
            FMestre.SetValue(r, QString::fromLatin1(coluna), valor);
    }
}

// The session holds one customer, so the row is always 0. Calling this before a successful Abrir
// raises an error instead of writing to a row that is not there.
void TClienteSessaoFireDAC::DefinirValor(const QString& Coluna, const QVariant& Valor) {
    if (FMestre.RowCount() == 0)
        throw DbError(QStringLiteral("Cliente não localizado."));
    FMestre.SetValue(0, Coluna, Valor);
}

// The customer row's checks, first failure wins.
void TClienteSessaoFireDAC::ValidarCliente() const {
    const QString tipo = Valor("CLI_TPPESSOA").toString();
    if (tipo != QLatin1String("F") && tipo != QLatin1String("J"))
        throw DbError(kTipoPessoa);
    // A natural person needs a valid name in either mode; a company's name is checked only under
    // full registration.
    if (tipo == QLatin1String("F") || FValidarCadastro) {
        const QString nome = ValidarNomeCliente(Valor("CLI_RAZAOSOCIAL").toString());
        if (!nome.isEmpty())
            throw DbError(nome);
    }
    if (FValidarCadastro) {
        // The order of this list decides which field is reported first: a person lacking both
        // street and father is told about CLI_ENDERECO. The test is for null, and Importar does
        // not write CLI_PAI or CLI_MAE, so those must already be stored for an imported line to
        // pass.
        QStringList exigidos{"CLI_CNPJCPF", "CLI_ENDERECO", "CLI_ENDBAIRRO", "CLI_ENDCIDADE",
                             "CLI_ENDUF"};
        if (Valor("CLI_INDIE").toString() == QLatin1String("1"))
            exigidos << "CLI_INSCESTRG";
        if (tipo == QLatin1String("J"))
            exigidos << "CLI_NOMEFANTASIA";
        else
            exigidos << "CLI_PAI"
                     << "CLI_MAE"
                     << "CLI_DTNASCIMENTO";
        for (const QString& campo : exigidos)
            if (Valor(campo).isNull())
                throw DbError(kPreenchaCampo.arg(campo));
    }
    // A customer abroad skips the document, state registration and postal code checks below, yet
    // the required fields above still apply to it.
    const QString uf = Texto("CLI_ENDUF");
    if (uf == kUFExterior)
        return;
    // The callback decides whether the state registration must be checked: for MG, a company with
    // one filled in says yes, while a person who is not a rural producer says no.
    ValidarDocumentos(
        QStringLiteral("CLI_CNPJCPF"),
        [this, &uf, &tipo](const QString&) {
            return ExigeInscricaoEstadual(uf, tipo, Texto("CLI_PRODUTORRURAL"),
                                          Texto("CLI_INSCESTRG"));
        },
        QStringLiteral("CLI_INSCESTRG"), QStringLiteral("CLI_ENDCEP"), uf);
}

void TClienteSessaoFireDAC::ValidarTelefones() const {
    // The callback returns the failure text for one phone row, and an empty text accepts it.
    // Phones left untouched are not judged again.
    ValidarDetalhesAlterados([this](int r) {
        return ValidarTelefoneCliente(FDetalhe.Value(r, "CLIF_FONE").toString(),
                                      FDetalhe.Value(r, "CLIF_TIPO").toString());
    });
}

// Texts that a column cannot hold (too long, or outside the connection's Latin-1) are refused
// before any write, naming the column, instead of the server's truncation error.
void TClienteSessaoFireDAC::VerificarTextos() const {
    const bool latin1 =
        FConexao->Params().charset.compare(QLatin1String("ISO8859_1"), Qt::CaseInsensitive) == 0;
    for (const platform::db::CachedTable* t : {&FMestre, &FDetalhe}) {
        for (int r = 0; r < t->RowCount(); ++r) {
            // Stored rows nobody changed are skipped, so an old value cannot block an unrelated
            // save.
            if (t->State(r) == RowState::Unchanged)
                continue;
            for (const QString& campo : t->Fields()) {
                const QVariant v = t->Value(r, campo);
                if (v.isNull() || v.typeId() != QMetaType::QString)
                    continue;
                const QString texto = v.toString();
                // Columns without a known length give 0 here and skip the length test. The
                // upper-casing matches the keys built from the system tables.
                const int tamanho = FTamanhos.value(t->Table() + '.' + campo.toUpper());
                // A text exactly as long as its column passes: with 50 declared for
                // CLI_RAZAOSOCIAL, 50 characters are accepted and 51 refused. Length is tested
                // before the character set, so it is the failure reported when both apply.
                if (tamanho > 0 && texto.size() > tamanho)
                    throw DbError(QStringLiteral("O campo %1 aceita até %2 caracteres.")
                                      .arg(campo)
                                      .arg(tamanho));
                QChar c;
                if (latin1 && ForaLatin1(texto, c))
                    throw DbError(QStringLiteral("O campo %1 contém caracteres não aceitos pelo "
                                                 "banco de dados: %2.")
                                      .arg(campo, QString(c)));
            }
        }
    }
}

void TClienteSessaoFireDAC::EncerrarEdicao() {
    if (FMestre.RowCount() == 0)
        return;
    // The state is read before the stamps are set, since setting them is itself a change to the
    // row. A save that alters phones alone therefore leaves CLI_SINCRONIZADO and CLI_DTALTERACAO
    // as they were.
    const RowState estado = FMestre.State(0);
    if (estado == RowState::Modified || estado == RowState::Inserted) {
        ValidarCliente();
        FMestre.SetValue(0, "CLI_SINCRONIZADO", QStringLiteral("N"));
        FMestre.SetValue(0, "CLI_DTALTERACAO", QDateTime::currentDateTime());
    }
    ValidarTelefones();
    VerificarTextos();
}

// Compares documents with punctuation removed on both sides, so a typed 52998224725 meets a stored
// 529.982.247-25. The customer's own code is excluded, otherwise saving an existing card would
// collide with itself. Customers for whom ExigeDocumentoUnico says no, such as those abroad, are
// not looked up.
void TClienteSessaoFireDAC::VerificarDocumentoDuplicado() {
    if (!ExigeDocumentoUnico(Texto("CLI_ENDUF"), Texto("CLI_PRODUTORRURAL"),
                             Valor("CLI_CNPJCPF").toString()))
        return;
    platform::db::Query q(*FConexao);
    q.Open(QStringLiteral("select CLI_RAZAOSOCIAL from TBCLIENTE where CLI_IDCLIENTE <> :CODIGO "
                          "and %1 = :DOCUMENTO")
               .arg(ExpressaoDocumentoNormalizado(QStringLiteral("CLI_CNPJCPF"))),
           {FCodigo, NormalizarDocumento(Valor("CLI_CNPJCPF").toString())});
    if (!q.Eof()) {
        const QString nome = q.Fields(0).AsString().trimmed();
        q.Close();
        throw DbError(kDocumentoCadastrado + nome + QLatin1Char('.'));
    }
    q.Close();
}

// Turns a group description into its ID, creating the group when none matches. The match ignores
// case and outer blanks: "  varejo " finds VAREJO.
int TClienteSessaoFireDAC::ResolverGrupo(const QString& Grupo) {
    const QString descricao = Grupo.trimmed();
    // No stored group can match a text longer than the column.
    if (descricao.size() > 100)
        throw DbError(kGrupoLongo);
    platform::db::Query q(*FConexao);
    // Two rows are enough to tell a single match from an ambiguous one, so no more are fetched.
    q.Open(QStringLiteral("select first 2 ID from TB_CLIENTE_GRUPO where upper(trim(DESCRICAO)) = "
                          "upper(trim(:DESCRICAO))"),
           {descricao});
    int codigo = 0;
    int achados = 0;
    while (!q.Eof()) {
        if (achados == 0)
            codigo = q.Fields(0).AsInteger();
        ++achados;
        q.Next();
    }
    q.Close();
    if (achados > 1)
        throw DbError(kGrupoRepetido.arg(Grupo));
    if (achados == 1)
        return codigo;
    QChar c;
    // The group is inserted by direct SQL and never enters the cached tables, so VerificarTextos
    // would not see its text; it has to be checked here.
    if (ForaLatin1(descricao, c))
        throw DbError(QStringLiteral("O campo %1 contém caracteres não aceitos pelo banco de "
                                     "dados: %2.")
                          .arg(QStringLiteral("TB_CLIENTE_GRUPO.DESCRICAO"), QString(c)));
    // The highest code plus one is safe under the reservation of the import.
    codigo = FConexao
                 ->ExecScalar(QStringLiteral("select coalesce(max(ID), 0) + 1 from "
                                             "TB_CLIENTE_GRUPO"))
                 .toInt();
    // The new description keeps the sheet's own case, trimmed. The row goes in before the customer
    // that refers to its ID.
    FConexao->ExecSQL(QStringLiteral("insert into TB_CLIENTE_GRUPO (ID, DESCRICAO) values (:ID, "
                                     ":DESCRICAO)"),
                      {codigo, descricao});
    return codigo;
}

// The customer row is never deleted here: its deletes are none.
void TClienteSessaoFireDAC::Aplicar() {
    // Database errors raised while writing are turned into the system's own text followed by the
    // database's.
    AplicarMestreDetalhe([](const DbError& e) { return kNaoGravou + platform::db::ErrorText(e); });
}

void TClienteSessaoFireDAC::IniciarImportacao() {
    // The reservation covers both tables because an import picks new group IDs from max(ID) and
    // checks documents against existing customers; a concurrent writer could invalidate either
    // result.
    IniciarImportacaoReservando({kTabelaMestre, QStringLiteral("TB_CLIENTE_GRUPO")});
}

// Quantidade returns how many customers carry the document, letting the caller refuse an ambiguous
// one instead of updating whichever came first.
int TClienteSessaoFireDAC::LocalizarDocumentoImportado(const QString& Documento, int& Quantidade) {
    return LocalizarDocumento(QStringLiteral("CLI_CNPJCPF"), Documento, Quantidade);
}

// Overlays one sheet line on the opened customer. Columns not named here keep their stored value
// or the default from Abrir. Most texts are written even when empty, through TextoOuNulo, while
// the group and the limit are touched only when the line brings them.
void TClienteSessaoFireDAC::Importar(int Codigo, const TDadosImportacaoCliente& Dados) {
    Abrir(Codigo);
    const auto texto = [this](const char* coluna, const QString& valor) {
        FMestre.SetValue(0, QString::fromLatin1(coluna), TextoOuNulo(valor));
    };
    texto("CLI_TPPESSOA", Dados.TipoPessoa);
    texto("CLI_RAZAOSOCIAL", Dados.RazaoSocial);
    texto("CLI_NOMEFANTASIA", Dados.NomeFantasia);
    // Stored the way the card stores it, so that every lookup by typed digits finds it.
    texto("CLI_CNPJCPF", NormalizarDocumento(Dados.Documento));
    texto("CLI_INSCESTRG", Dados.Inscricao);
    texto("CLI_INDIE", Dados.IndicadorIE);
    if (!Dados.Grupo.trimmed().isEmpty())
        FMestre.SetValue(0, "CLI_IDGRUPO", ResolverGrupo(Dados.Grupo));
    texto("CLI_EMAIL", Dados.Email);
    texto("CLI_ENDCEP", Dados.CEP);
    texto("CLI_ENDERECO", Dados.Logradouro);
    texto("CLI_ENDNUMERO", Dados.Numero);
    texto("CLI_ENDCOMPLEMENTO", Dados.Complemento);
    texto("CLI_ENDBAIRRO", Dados.Bairro);
    texto("CLI_ENDCIDADE", Dados.Cidade);
    texto("CLI_ENDUF", Dados.UF);
    if (Dados.InformouLimite)
        FMestre.SetValue(0, "CLI_VLRLIMITE", QVariant::fromValue(Dados.Limite));
    FMestre.SetValue(0, "CLI_SITUACAO", Dados.Ativo ? QStringLiteral("L") : QStringLiteral("B"));
    texto("CLI_OBSERVACAO", Dados.Observacoes);

    const QString telefone = Dados.Telefone.trimmed();
    bool mantido = false;
    // Runs from the last row to the first, so that deleting row r cannot shift the rows still to
    // be visited.
    for (int r = FDetalhe.RowCount() - 1; r >= 0; --r) {
        switch (AcaoTelefoneImportado(FDetalhe.Value(r, "CLIF_TIPO").toString(),
                                      FDetalhe.Value(r, "CLIF_FONE").toString(), telefone)) {
            case TAcaoTelefoneImportado::atManter:
                break;
            // The stored number equals the imported one: the row stays, but its extension and
            // contact are cleared. Setting mantido then prevents the same number from being
            // appended again below.
            case TAcaoTelefoneImportado::atManterLimpando:
                FDetalhe.SetValue(r, "CLIF_RAMAL", QVariant());
                FDetalhe.SetValue(r, "CLIF_CONTATO", QVariant());
                mantido = true;
                break;
            case TAcaoTelefoneImportado::atExcluir:
                FDetalhe.DeleteRow(r);
                break;
        }
    }
    // Appends the number as type "R" unless a matching row was kept or the line had no phone. With
    // 3133334444/R stored and 3177778888 imported, the old row is deleted above and the new one
    // enters here.
    if (IncluirTelefoneImportado(telefone, mantido)) {
        const int r = FDetalhe.AppendRow();
        FDetalhe.SetValue(r, "CLIF_IDCLIENTE", FCodigo);
        FDetalhe.SetValue(r, "CLIF_FONE", telefone);
        FDetalhe.SetValue(r, "CLIF_TIPO", QStringLiteral("R"));
    }
    EscreverImportado();
}

// Supplies the customer's own steps to the base, which runs them and builds the result. The
// validation in Preparar comes before the tables to reserve are chosen, so the choice rests on
// checked values.
TResultadoGravacaoCliente TClienteSessaoFireDAC::Gravar() {
    TEtapasRegistro etapas;
    etapas.Preparar = [this] {
        EncerrarEdicao();
        QStringList reservadas;
        // TBCLIENTE is reserved only when the document must be unique, to keep another workstation
        // from adding the same one between the check and the write. Other saves do not hold the
        // table.
        if (ExigeDocumentoUnico(Texto("CLI_ENDUF"), Texto("CLI_PRODUTORRURAL"),
                                Valor("CLI_CNPJCPF").toString()))
            reservadas << kTabelaMestre;
        return reservadas;
    };
    etapas.Verificar = [this](bool) { VerificarDocumentoDuplicado(); };
    // Names the record in conflict messages. It is the name as edited, not as stored.
    etapas.Registro = [this](bool) { return Texto("CLI_RAZAOSOCIAL"); };
    return GravarComResultado<TResultadoGravacaoCliente>(etapas);
}

}  // namespace registrations
