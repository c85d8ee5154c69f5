/*
 * Edits one manifest in memory: the header and its child tables are loaded as cached tables,
 * changed through ObterDados and the methods that add rows, and written together by Gravar in one
 * transaction. A new manifest starts with number 0 and is numbered only while it is saved. A CIOT
 * link either waits in FNovosVinculos until Gravar checks it, or is written at once by
 * VincularCIOTConfirmado, which then reloads that group. A commit of unknown outcome or a failed
 * reload sets a flag, and from then on both of those methods refuse to write.
 */
#include "transport/mdfe/manifesto/store/edicao_mdfe.h"

#include "framework/cadastro/store/conflito_gravacao.h"
#include "platform/base/date_time.h"
#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "transport/ciot/operacao/store/vinculo_ciot_mdfe.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"

#include <QDateTime>
#include <QSet>

namespace transport {

using platform::base::Currency;
using platform::base::ERecusa;
using platform::db::CachedTable;
using platform::db::DbError;
using platform::db::Query;
using platform::db::RowState;
using platform::db::WriteOutcome;
using platform::db::WriteTransaction;
namespace msg = mensagens_edicao_mdfe;
using G = TGrupoEdicaoMDFe;

namespace {

struct TDefinicaoGrupo {
    const char* tabela;
    QStringList chave;      // beside ID_MDFE and ID_SERIE
    const char* municipio;  // the column whose city name is looked up, or null
};

// The index is a TGrupoEdicaoMDFe value cast to int and is not checked, so the rows have to follow
// the order of that enumeration. The header has to stay at 0, because the constructor and Gravar
// read it as FGrupos[0].
const TDefinicaoGrupo& Definicao(int grupo) {
    static const TDefinicaoGrupo grupos[kGruposEdicaoMDFe] = {
        {"TBMDFE", {}, nullptr},
        {"TBMDFE_LOCAL_CARREGAMENTO", {"ID_UF", "ID_MUNICIPIO"}, "ID_MUNICIPIO"},
        {"TBMDFE_CONDUTORES", {"ID_CPF"}, nullptr},
        {"TBMDFE_UF_PERCURSO", {"ID_UF"}, nullptr},
        {"TBMDFE_REBOQUE", {"PLACA"}, nullptr},
        {"TBMDFE_CIOT", {"CIOT"}, nullptr},
        // A manifest may carry several contractors: each row is its own by its document.
        {"TBMDFE_CONTRATANTES", {"CNPJ"}, nullptr},
        {"TBMDFE_VALEPEDAGIO", {"CNPJFORN", "NCOMPRA"}, nullptr},
        {"TBMDFE_LOCAL_DESCARREGAMENTO", {"ID_CIDADES_UF", "ID_CIDADES_IBGE"}, "ID_CIDADES_IBGE"},
        {"TBMDFE_LACRE", {"LACRE"}, nullptr},
        {"TBMDFE_AUT_DOWNLOAD", {"N_DOC"}, nullptr},
    };
    return grupos[grupo];
}

// AbrirGrupo uses this name as the alias of the looked-up city name; IncluirLocalViagemMDFe fills
// the same column for rows that were not read by that select.
const QString kLookCidade = QStringLiteral("lookCidade");

// Holds a step that Gravar runs just before the commit, none by default. An exception thrown from
// it takes the same path as a failed write.
std::function<void()>& AntesDeConfirmar() {
    static std::function<void()> passo;
    return passo;
}

// Holds a step that VincularCIOTConfirmado runs between writing the link and reloading the group;
// an exception from it counts as a failed reload.
std::function<void()>& AntesDeRelerCIOT() {
    static std::function<void()> passo;
    return passo;
}

QString Texto(const CachedTable& t, int linha, const char* campo) {
    return t.Value(linha, QString::fromLatin1(campo)).toString().trimmed();
}

// " abc-1234" becomes "ABC1234". Blanks inside the plate are kept.
QString PlacaNormalizada(const QString& placa) {
    return placa.trimmed().remove(QLatin1Char('-')).toUpper();
}

// Lets shared code deal with a column that only some tables have; the case of the name does not
// matter.
bool TemCampo(const CachedTable& t, const QString& campo) {
    return t.Fields().contains(campo, Qt::CaseInsensitive);
}

}  // namespace

// The step is shared by all editors of the process and stays until it is replaced; an empty
// function removes it.
void DefinirAntesDeConfirmarEdicaoMDFe(std::function<void()> Passo) {
    AntesDeConfirmar() = std::move(Passo);
}

void DefinirAntesDeRelerCIOTMDFe(std::function<void()> Passo) {
    AntesDeRelerCIOT() = std::move(Passo);
}

// The connection has to exist before the groups are loaded on it. For number 0 the series passed
// in gives way to the company's.
TEdicaoMDFeFireDAC::TEdicaoMDFeFireDAC(int Numero, int Serie, const QString& Definicao)
    : FConexao(framework::CriarConexaoTransacional(Definicao)), FNumero(Numero), FSerie(Serie) {
    for (int g = 0; g < kGruposEdicaoMDFe; ++g)
        AbrirGrupo(g);
    if (FNumero != 0) {
        // Only the header decides whether the manifest exists; child groups may well be empty.
        if (FGrupos[0]->RowCount() == 0)
            throw ERecusa(msg::kNaoEncontrado);
    } else {
        IniciarNovoMDFe();
    }
}

TEdicaoMDFeFireDAC::~TEdicaoMDFeFireDAC() {
    // An exception leaving a destructor would end the program, so a failure to close is swallowed.
    try {
        FConexao->Close();
    } catch (...) {
        // Nothing is pending once a session goes away.
    }
}

void TEdicaoMDFeFireDAC::AbrirGrupo(int g) {
    const TDefinicaoGrupo& d = Definicao(g);
    const QString tabela = QString::fromLatin1(d.tabela);
    auto grupo = std::make_unique<CachedTable>(
        tabela, QStringList{QStringLiteral("ID_MDFE"), QStringLiteral("ID_SERIE")} + d.chave);
    // An update names the key and the changed columns only, so that what another workstation
    // wrote in the other columns stays.
    grupo->SetWhereMode(platform::db::WhereMode::ChangedColumns);
    grupo->SetWriteChangedOnly(true);
    QString sql = QStringLiteral("select D.*");
    if (d.municipio) {
        // "first 1" keeps the subselect to one row even when a city code is repeated, since a
        // second row would make the whole select fail.
        sql += QStringLiteral(
                   ", (select first 1 C.CID_DESCRICAO from TBCIDADE C where C.CID_CODIBGE = "
                   "D.%1) as %2")
                   .arg(QString::fromLatin1(d.municipio), kLookCidade);
        grupo->SetKeptElsewhere({kLookCidade});
    }
    sql += QStringLiteral(" from %1 D").arg(tabela);
    if (FNumero != 0) {
        grupo->Load(*FConexao, sql + QStringLiteral(" where D.ID_MDFE = ? and D.ID_SERIE = ?"),
                    {FNumero, FSerie});
    } else {
        // A condition that is never true returns the columns without rows, so that a new
        // manifest's groups know their fields before the first row is added.
        grupo->Load(*FConexao, sql + QStringLiteral(" where 1 = 0"));
    }
    // The group is replaced only after its load succeeded, so a failed reload leaves the earlier
    // rows in place.
    FGrupos[g] = std::move(grupo);
}

// The reference points to a table owned here. VincularCIOTConfirmado replaces the CIOT table, so a
// reference to it must not be kept across that call.
CachedTable& TEdicaoMDFeFireDAC::ObterDados(TGrupoEdicaoMDFe Grupo) {
    return *FGrupos[static_cast<int>(Grupo)];
}

QString TEdicaoMDFeFireDAC::TabelaDoGrupo(TGrupoEdicaoMDFe Grupo) {
    return QString::fromLatin1(Definicao(static_cast<int>(Grupo)).tabela);
}

// Adds a row that already carries the manifest's key, and returns its index. While the manifest is
// new the number written is 0, which NumerarNovoMDFe replaces on saving.
int TEdicaoMDFeFireDAC::IncluirLinha(TGrupoEdicaoMDFe Grupo) {
    CachedTable& t = ObterDados(Grupo);
    const int linha = t.AppendRow();
    t.SetValue(linha, QStringLiteral("ID_MDFE"), FNumero);
    t.SetValue(linha, QStringLiteral("ID_SERIE"), FSerie);
    if (TemCampo(t, QStringLiteral("DTHR")))
        t.SetValue(linha, QStringLiteral("DTHR"), QDateTime::currentDateTime());
    return linha;
}

// Brings the plates of the header and of the trailers to one form, "abc-1234" to "ABC1234"; other
// groups are left alone.
void TEdicaoMDFeFireDAC::Postar(TGrupoEdicaoMDFe Grupo) {
    QString campo;
    if (Grupo == G::mdCabecalho)
        campo = QStringLiteral("VEICULO_PLACA");
    else if (Grupo == G::mdReboques)
        campo = QStringLiteral("PLACA");
    else
        return;
    CachedTable& t = ObterDados(Grupo);
    for (int i = 0; i < t.RowCount(); ++i) {
        // Rows nobody touched are skipped, so a plate stored in another form does not become a
        // change merely because the manifest was opened and saved.
        if (t.State(i) == RowState::Unchanged)
            continue;
        const QVariant v = t.Value(i, campo);
        if (v.isNull())
            continue;
        const QString normal = PlacaNormalizada(v.toString());
        if (normal != v.toString())
            t.SetValue(i, campo, normal);
    }
}

void TEdicaoMDFeFireDAC::IniciarNovoMDFe() {
    Query q(*FConexao);
    q.Open(QStringLiteral(
        "select EMP_UF, EMP_MDFE_SERIE, EMP_IND_ATIV from TBEMPRESA where EMP_IDEMPRESA = 1"));
    if (q.Eof())
        throw ERecusa(msg::kEmpresaNaoEncontrada);
    const QString uf = q.Fields(0).AsString().trimmed();
    // Has to be set before IncluirLinha, which stamps the series on the new row.
    FSerie = q.Fields(1).AsInteger();
    const bool prestador = q.Fields(2).AsString().trimmed() == QLatin1String("1");
    q.Close();

    CachedTable& c = ObterDados(G::mdCabecalho);
    const int l = IncluirLinha(G::mdCabecalho);
    c.SetValue(l, "DATAHORA_EMISSAO", QDateTime::currentDateTime());
    c.SetValue(l, "ID_UF_INICIAL", uf);
    c.SetValue(l, "ID_UF_FINAL", uf);
    c.SetValue(l, "VEICULO_UF", uf);
    c.SetValue(l, "ID_MODALIDADE", 0);
    c.SetValue(l, "ID_FORMA_EMISSAO", 0);
    c.SetValue(l, "ID_SITUACAO", QStringLiteral("A"));
    c.SetValue(l, "EMI_N_PROP", QStringLiteral("N"));
    c.SetValue(l, "TOTF_VLR_TOT_MERCADORIA", QVariant::fromValue(Currency()));
    c.SetValue(l, "TOTF_PES_BRUTO", QVariant::fromValue(Currency()));
    c.SetValue(l, "TOTF_COD_UNIDADE", 0);
    c.SetValue(l, "PRODPRED_CEAN", QStringLiteral("SEM GTIN"));
    // An EMP_IND_ATIV of "1" gives type 0, anything else type 1.
    c.SetValue(l, "ID_TIPO_EMITENTE", prestador ? 0 : 1);
}

bool TEdicaoMDFeFireDAC::TemAlteracoes() const {
    for (const auto& g : FGrupos) {
        if (g->HasChanges())
            return true;
    }
    return false;
}

// Takes one more than the highest number over all series, or 1 when the table is empty. Two
// workstations can read the same maximum; the later one is then refused, and its next Gravar comes
// through here again for a fresh number.
void TEdicaoMDFeFireDAC::NumerarNovoMDFe() {
    const int numero =
        FConexao->ExecScalar(QStringLiteral("select coalesce(max(ID_MDFE), 0) + 1 from TBMDFE"))
            .toInt();
    // The child rows carry the number in their own key, so each group is renumbered along with the
    // header.
    for (const auto& g : FGrupos) {
        for (int i = 0; i < g->RowCount(); ++i) {
            g->SetValue(i, QStringLiteral("ID_MDFE"), numero);
            g->SetValue(i, QStringLiteral("ID_SERIE"), FSerie);
        }
    }
}

namespace {

// The refusal of one group's writes: another workstation's manifest of the same number (a new
// one) or its change of this one (a row held, or changed since it was read) in the system's
// words; anything else names the table.
QString FalhaDoGrupo(const std::exception& Erro, const QString& Tabela, bool Novo) {
    const bool trava = dynamic_cast<const platform::db::LockConflictError*>(&Erro) != nullptr;
    // Comes before the general lock test because, for a new manifest, a lock conflict also means
    // that another workstation is inserting the same number.
    if (Novo && (trava || dynamic_cast<const platform::db::UniqueViolationError*>(&Erro)))
        return msg::kNumeroEmOutraEstacao;
    if (trava)
        return msg::kEmUsoEmOutraEstacao;
    if (framework::ConflitoDeGravacao(Erro))
        return msg::kAlteradoEmOutraEstacao;
    return msg::kFalhaGrupo.arg(Tabela);
}

}  // namespace

// Writes every changed group or none. The rows in memory are marked as saved only after the
// commit, so after an ordinary failure the edits are still pending and Gravar can be called again.
void TEdicaoMDFeFireDAC::Gravar() {
    // After a lost commit answer or a failed reload, the rows in memory may no longer match the
    // database, and saving them could repeat or overwrite work.
    if (FConfirmacaoIndeterminada || FGradeCIOTDesatualizada)
        throw ERecusa(msg::kConfiraAntes);
    // Plates are normalised before HasChanges is asked and before anything is written, so the
    // stored form is the normalised one.
    for (int g = 0; g < kGruposEdicaoMDFe; ++g)
        Postar(static_cast<G>(g));
    platform::db::Connection& c = *FConexao;
    WriteTransaction transacao(c);
    try {
        transacao.Start();
        if (FNumero != 0) {
            Query q(c);
            // "with lock" holds the header row until the transaction ends, so no other workstation
            // can close the manifest between this check and the writes. A blank XML_CHAVE counts
            // as none.
            q.Open(QStringLiteral("select ID_MDFE from TBMDFE where ID_MDFE = ? and ID_SERIE = ? "
                                  "and ID_SITUACAO = 'A' and nullif(trim(XML_CHAVE), '') is null "
                                  "with lock"),
                   {FNumero, FSerie});
            const bool aberto = !q.Eof();
            q.Close();
            if (!aberto)
                throw ERecusa(msg::kDeixouDeEstarAberto);
        } else {
            NumerarNovoMDFe();
        }
        for (const auto& grupo : FGrupos) {
            if (!grupo->HasChanges())
                continue;
            try {
                // Deletes go first, so that a row removed and entered again with the same key does
                // not collide with its stored predecessor.
                grupo->ApplyDeletes(c);
                grupo->ApplyWrites(c);
                grupo->Verify(c);
            } catch (const std::exception& e) {
                // The table's name and whether the manifest is new are known only here, so the
                // error is turned into its final wording before it leaves the loop.
                throw DbError(FalhaDoGrupo(e, grupo->Table(), FNumero == 0));
            }
        }
        // FNumero is still 0 for a new manifest at this point, so the number comes from the header
        // row.
        const int numero = FGrupos[0]->Value(0, QStringLiteral("ID_MDFE")).toInt();
        // These calls share the transaction and come after the groups' writes, so a refusal thrown
        // by them undoes the whole save.
        TravarOperacoesCIOTVinculadas(c, numero, FSerie);
        ConferirPendenciasVinculoCIOT(c, numero, FSerie);
        const CachedTable& ciot = ObterDados(G::mdCIOT);
        // A queued link is checked only if its row is still in the group with the same code and
        // operation; the user may have removed or changed it since. The break keeps a link from
        // being checked twice.
        for (const TVinculoCIOT& v : FNovosVinculos) {
            for (int i = 0; i < ciot.RowCount(); ++i) {
                if (Texto(ciot, i, "CIOT") == v.Codigo.trimmed() &&
                    ciot.Value(i, QStringLiteral("ID_OPERACAO_CIOT")).toLongLong() == v.Operacao) {
                    ConferirReaproveitamentoCIOT(c, numero, FSerie, v);
                    break;
                }
            }
        }
        if (AntesDeConfirmar())
            AntesDeConfirmar()();
        transacao.Commit();
    } catch (const std::exception& e) {
        // The answer to the commit was lost, so the manifest may or may not be stored. There is
        // nothing left to roll back; the flag blocks further saves, because a second try could
        // store a new manifest twice.
        if (transacao.OutcomeOf(e) == WriteOutcome::Indeterminate) {
            FConfirmacaoIndeterminada = true;
            platform::db::CloseAfterLostCommit(c);
            throw DbError(msg::kNaoConfirmada);
        }
        transacao.Rollback();
        // Lock conflicts met while writing a group already became a DbError above. This covers
        // those from the header lock and the CIOT calls, and keeps the database's codes beside the
        // system's text.
        if (const auto* trava = dynamic_cast<const platform::db::LockConflictError*>(&e))
            throw platform::db::LockConflictError(msg::kEmUsoEmOutraEstacao, trava->GdsCode(),
                                                  trava->SqlCode());
        throw;
    }
    // Only now is the save certain: the queue is emptied, the new number is adopted and the rows
    // count as unchanged, so another Gravar does not write them again.
    FNovosVinculos.clear();
    FNumero = FGrupos[0]->Value(0, QStringLiteral("ID_MDFE")).toInt();
    for (const auto& grupo : FGrupos)
        grupo->AcceptChanges();
}

// Adds the row of a link and queues the link for the checks in Gravar. A code already in the group
// is refused, with blanks at either end ignored.
void TEdicaoMDFeFireDAC::IncluirCIOTIntegrado(const TVinculoCIOT& Vinculo) {
    CachedTable& t = ObterDados(G::mdCIOT);
    for (int i = 0; i < t.RowCount(); ++i) {
        if (Texto(t, i, "CIOT") == Vinculo.Codigo.trimmed())
            throw ERecusa(msg::kCIOTRepetido);
    }
    const int linha = IncluirLinha(G::mdCIOT);
    try {
        t.SetValue(linha, QStringLiteral("CIOT"), Vinculo.Codigo);
        t.SetValue(linha, QStringLiteral("CNPJ"), Vinculo.Documento);
        t.SetValue(linha, QStringLiteral("ID_OPERACAO_CIOT"),
                   QVariant::fromValue<qint64>(Vinculo.Operacao));
    } catch (...) {
        // Removes the half-filled row, so that a failure leaves neither a row nor a queued link
        // behind.
        t.DeleteRow(linha);
        throw;
    }
    FNovosVinculos.append(Vinculo);
}

// Writes the link to the database at once, outside Gravar. False means that the link was written
// but the group could not be reloaded.
bool TEdicaoMDFeFireDAC::VincularCIOTConfirmado(std::int64_t Operacao) {
    if (FConfirmacaoIndeterminada || FGradeCIOTDesatualizada)
        throw ERecusa(msg::kReabraParaVincular);
    // The reload below replaces the CIOT group and would drop its unsaved rows.
    if (TemAlteracoes())
        throw ERecusa(msg::kSalveAntesDeVincular);
    try {
        GravarVinculoCIOTConfirmado(*FConexao, FNumero, FSerie, Operacao);
    } catch (const EConfirmacaoVinculoCIOTIndeterminada&) {
        FConfirmacaoIndeterminada = true;
        throw;
    }
    try {
        if (AntesDeRelerCIOT())
            AntesDeRelerCIOT()();
        AbrirGrupo(static_cast<int>(G::mdCIOT));
    } catch (const std::exception&) {
        // The link is already stored, so this is not reported as a failed write; the flag keeps
        // the outdated group from being saved.
        FGradeCIOTDesatualizada = true;
        return false;
    }
    return true;
}

// Returns the first implement of a confirmed operation whose plate is not yet among the trailers,
// in the order of the CIOT rows. When there is none, Implemento is left at its default value.
bool TEdicaoMDFeFireDAC::SugerirReboqueCIOT(const TLeitorOperacaoCIOT& ConsultarOperacao,
                                            TImplementoCIOT& Implemento) {
    Implemento = TImplementoCIOT();
    const CachedTable& ciot = ObterDados(G::mdCIOT);
    const QString campo = QStringLiteral("ID_OPERACAO_CIOT");
    if (!TemCampo(ciot, campo) || ciot.RowCount() == 0)
        return false;
    QSet<QString> reboques;
    const CachedTable& r = ObterDados(G::mdReboques);
    // Hyphens are dropped so that ABC-1234 in the group matches ABC1234 in the operation.
    for (int i = 0; i < r.RowCount(); ++i)
        reboques.insert(Texto(r, i, "PLACA").remove(QLatin1Char('-')));
    for (int i = 0; i < ciot.RowCount(); ++i) {
        const QVariant id = ciot.Value(i, campo);
        // A row without an operation number has nothing to be looked up.
        if (id.isNull())
            continue;
        const TRascunhoCIOT operacao = ConsultarOperacao(id.toLongLong());
        if (operacao.Situacao != kSituacaoConfirmadoCIOT)
            continue;
        for (const TImplementoCIOT& imp : operacao.Implementos) {
            if (!imp.Placa.isEmpty() && !reboques.contains(imp.Placa)) {
                Implemento = imp;
                return true;
            }
        }
    }
    return false;
}

// Gives one entry per row, in row order and with repeats; a null value appears as 0.
QList<int> TEdicaoMDFeFireDAC::ListarInteirosMDFe(TGrupoEdicaoMDFe Grupo, const QString& Campo) {
    const CachedTable& t = ObterDados(Grupo);
    QList<int> r;
    for (int i = 0; i < t.RowCount(); ++i)
        r.append(t.Value(i, Campo).toInt());
    return r;
}

QStringList TEdicaoMDFeFireDAC::ListarCPFsCondutoresMDFe() {
    const CachedTable& t = ObterDados(G::mdCondutores);
    QStringList r;
    for (int i = 0; i < t.RowCount(); ++i)
        r.append(t.Value(i, QStringLiteral("ID_CPF")).toString());
    return r;
}

// Takes a snapshot of the manifest as it is being edited, unsaved changes included.
// AplicarReaproveitamentoCIOT receives such data as `Atual` and writes only the header fields in
// which the plan differs from it.
TDadosReaproveitamentoMDFe TEdicaoMDFeFireDAC::LerDadosParaReaproveitamento() {
    const CachedTable& c = ObterDados(G::mdCabecalho);
    TDadosReaproveitamentoMDFe d;
    d.Viagem.Placa = Texto(c, 0, "VEICULO_PLACA");
    d.Viagem.NCM = Texto(c, 0, "PRODPRED_NCM");
    d.Viagem.CEPOrigem = Texto(c, 0, "PRODPRED_CEP_CARR");
    d.Viagem.CEPDestino = Texto(c, 0, "PRODPRED_CEP_DESC");
    const QVariant inicio = c.Value(0, QStringLiteral("DATAHORA_INICIO_VIAGEM"));
    // 0 stands for a missing start; AplicarReaproveitamentoCIOT turns it back into null.
    d.Viagem.Inicio =
        inicio.isNull() ? 0 : platform::base::DateTimeToTDateTime(inicio.toDateTime());
    const QVariant peso = c.Value(0, QStringLiteral("TOTF_PES_BRUTO"));
    d.Viagem.Peso = peso.isNull() ? Currency() : peso.value<Currency>();
    d.Viagem.UnidadePeso = c.Value(0, QStringLiteral("TOTF_COD_UNIDADE")).toInt();
    d.UFInicial = Texto(c, 0, "ID_UF_INICIAL");
    d.UFFinal = Texto(c, 0, "ID_UF_FINAL");
    d.Carregamentos = ListarInteirosMDFe(G::mdCarregamento, QStringLiteral("ID_MUNICIPIO"));
    d.Descarregamentos =
        ListarInteirosMDFe(G::mdDescarregamento, QStringLiteral("ID_CIDADES_IBGE"));
    d.CPFsMotoristas = ListarCPFsCondutoresMDFe();
    // The longest name allowed is read from Firebird's own catalogue, so it follows the width of
    // the column.
    d.LimiteNomeMotorista =
        FConexao
            ->ExecScalar(QStringLiteral(
                "select F.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS RF join RDB$FIELDS F on "
                "F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE where RF.RDB$RELATION_NAME = "
                "'TBMDFE_CONDUTORES' and RF.RDB$FIELD_NAME = 'NOME'"))
            .toInt();
    const CachedTable& k = ObterDados(G::mdContratantes);
    // Only the first contractor's document is passed on, even when there are several.
    d.TemContratante = k.RowCount() > 0;
    if (d.TemContratante)
        d.DocumentoContratante = NormalizarDocumentoCIOT(Texto(k, 0, "CNPJ"));
    return d;
}

// Gives an empty text when no city has the code.
QString TEdicaoMDFeFireDAC::BuscarUFDoMunicipio(int Municipio) {
    return FConexao
        ->ExecScalar(QStringLiteral("select first 1 CID_UF from TBCIDADE where CID_CODIBGE = ?"),
                     {Municipio})
        .toString()
        .trimmed();
}

// Meant for the loading and unloading groups only: any group other than loading is written with
// the unloading column names.
void TEdicaoMDFeFireDAC::IncluirLocalViagemMDFe(TGrupoEdicaoMDFe Grupo,
                                                const TLocalViagemMDFe& Local) {
    CachedTable& t = ObterDados(Grupo);
    const int l = IncluirLinha(Grupo);
    const bool carga = Grupo == G::mdCarregamento;
    t.SetValue(l, carga ? QStringLiteral("ID_UF") : QStringLiteral("ID_CIDADES_UF"), Local.UF);
    t.SetValue(l, carga ? QStringLiteral("ID_MUNICIPIO") : QStringLiteral("ID_CIDADES_IBGE"),
               Local.Municipio);
    // A row added here did not come from AbrirGrupo's select, so its city name has to be fetched
    // separately.
    t.SetValue(l, kLookCidade,
               FConexao->ExecScalar(QStringLiteral("select first 1 CID_DESCRICAO from TBCIDADE "
                                                   "where CID_CODIBGE = ?"),
                                    {Local.Municipio}));
}

// Applies a whole plan to the groups in memory, or nothing of it; the database is written only by
// a later Gravar.
void TEdicaoMDFeFireDAC::AplicarReaproveitamentoCIOT(const TVinculoCIOT& Vinculo,
                                                     const TDadosReaproveitamentoMDFe& Atual,
                                                     const TReaproveitamentoCIOTMDFe& Plano) {
    const QList<TVinculoCIOT> vinculos = FNovosVinculos;
    // Lists every group changed below. A step that changes another group needs it added here, or a
    // failure would leave that change behind.
    const G tocados[] = {G::mdCabecalho,  G::mdCarregamento, G::mdDescarregamento,
                         G::mdCondutores, G::mdContratantes, G::mdCIOT};
    qint64 marcas[std::size(tocados)];
    int marcados = 0;
    try {
        for (G g : tocados) {
            // Comes before the save point, so that going back to it keeps the normalised plate.
            Postar(g);
            marcas[marcados] = ObterDados(g).SavePoint();
            // Counted only after the save point exists: if the third one fails, marcados is 2 and
            // just the first two groups are restored.
            ++marcados;
        }
        // A city code of 0 means that the plan has no place to add.
        if (Plano.Carregamento.Municipio > 0)
            IncluirLocalViagemMDFe(G::mdCarregamento, Plano.Carregamento);
        if (Plano.Descarregamento.Municipio > 0)
            IncluirLocalViagemMDFe(G::mdDescarregamento, Plano.Descarregamento);
        CachedTable& condutores = ObterDados(G::mdCondutores);
        for (const TMotoristaCIOT& m : Plano.Motoristas) {
            const int l = IncluirLinha(G::mdCondutores);
            condutores.SetValue(l, QStringLiteral("ID_CPF"), m.CPF);
            condutores.SetValue(l, QStringLiteral("NOME"), m.Nome);
        }
        if (!Plano.DocumentoContratante.isEmpty()) {
            const int l = IncluirLinha(G::mdContratantes);
            ObterDados(G::mdContratantes)
                .SetValue(l, QStringLiteral("CNPJ"), Plano.DocumentoContratante);
        }
        // Refuses a repeated CIOT by throwing, in which case the places, drivers and contractor
        // added above are taken back.
        IncluirCIOTIntegrado(Vinculo);

        CachedTable& c = ObterDados(G::mdCabecalho);
        const TDadosViagemCIOTNoMDFe& p = Plano.Viagem;
        const TDadosViagemCIOTNoMDFe& a = Atual.Viagem;
        // Only fields that differ are set, so the save does not write columns the plan leaves as
        // they were.
        if (p.Placa != a.Placa)
            c.SetValue(0, QStringLiteral("VEICULO_PLACA"), p.Placa);
        if (p.NCM != a.NCM)
            c.SetValue(0, QStringLiteral("PRODPRED_NCM"), p.NCM);
        if (p.CEPOrigem != a.CEPOrigem)
            c.SetValue(0, QStringLiteral("PRODPRED_CEP_CARR"), p.CEPOrigem);
        if (p.CEPDestino != a.CEPDestino)
            c.SetValue(0, QStringLiteral("PRODPRED_CEP_DESC"), p.CEPDestino);
        if (p.Inicio != a.Inicio)
            c.SetValue(0, QStringLiteral("DATAHORA_INICIO_VIAGEM"),
                       p.Inicio > 0 ? QVariant(platform::base::TDateTimeToDateTime(p.Inicio))
                                    : QVariant());
        // Weight and unit are written together even when one of them changed, because a number
        // means nothing without its unit.
        if (p.Peso != a.Peso || p.UnidadePeso != a.UnidadePeso) {
            c.SetValue(0, QStringLiteral("TOTF_COD_UNIDADE"), p.UnidadePeso);
            c.SetValue(0, QStringLiteral("TOTF_PES_BRUTO"), QVariant::fromValue(p.Peso));
        }
        // The plan's state fills a gap only; one already entered stays.
        if (Atual.UFInicial.isEmpty() && !Plano.Carregamento.UF.isEmpty())
            c.SetValue(0, QStringLiteral("ID_UF_INICIAL"), Plano.Carregamento.UF);
        if (Atual.UFFinal.isEmpty() && !Plano.Descarregamento.UF.isEmpty())
            c.SetValue(0, QStringLiteral("ID_UF_FINAL"), Plano.Descarregamento.UF);
        // The plate from the plan may carry a hyphen or lower case, so the header is normalised
        // once more.
        Postar(G::mdCabecalho);
    } catch (...) {
        // A step after IncluirCIOTIntegrado can still fail, so the queue is put back as well;
        // otherwise it would hold a link whose row is gone.
        FNovosVinculos = vinculos;
        for (int i = marcados - 1; i >= 0; --i)
            ObterDados(tocados[i]).RestoreSavePoint(marcas[i]);
        throw;
    }
}

}  // namespace transport
