/*
 * Feeds the accounting-integration export from the database, reading master rows and their nested
 * detail rows side by side in one pass. TBD owns the connection and one TOrigemConsulta for each
 * kind of record. In a source with a count query, Abrir opens the master and detail cursors,
 * Proxima moves the master, and Guardar or Detalhes takes the detail rows whose key matches, so
 * both queries must return their rows in the same key order. GerarArquivoIntegracao runs the
 * export between IniciarLeitura and EncerrarLeitura, which keep one read-only snapshot around the
 * reads.
 */
#include "tools/fiscalfiles/fiscalexport/store/bd_integracao.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/transaction_options.h"

#include <algorithm>
#include <map>
#include <optional>

namespace tools::fiscalexport {

using platform::db::Query;

namespace {

// The item columns the notes' lines do not carry: the service tax is never on a note.
QHash<QString, QVariant> ConstantesItemNota() {
    const QVariant zero = QVariant::fromValue(platform::base::Currency());
    return {{QStringLiteral("ISSQN_VLBC"), zero},
            {QStringLiteral("ISSQN_PCALIQUOTA"), zero},
            {QStringLiteral("ISSQN_VLIMPOSTO"), zero}};
}

// The grouped detail of a note (set 0) from its lines (set 1): the lines summed by CFOP,
// taxation kind and rates, in that order, as a grouped select would give them.
void AgruparDetalheNota(bool saida, const std::vector<TLinhaValores>& linhas,
                        const std::function<void(const ILinhaDados&)>& cada) {
    using platform::base::Currency;
    // Nulls first, numbers by value, texts by their characters.
    struct TChave {
        // A line without a CFOP keeps an empty optional, which sorts before every number and
        // groups only with other lines without one, so it is not mixed with a CFOP of 0.
        std::optional<qint64> cfop;
        QString tipo;
        // The rates are held as the raw integers of Currency, so lines share a group only when
        // both rates are exactly equal, and no inexact double can split a group.
        qint64 icme, icms;
        bool operator<(const TChave& o) const {
            if (cfop != o.cfop) {
                return cfop < o.cfop;
            }
            if (const int r = QString::compare(tipo, o.tipo); r != 0) {
                return r < 0;
            }
            return icme != o.icme ? icme < o.icme : icms < o.icms;
        }
    };
    std::map<TChave, TDetalheLinhaNota> grupos;
    for (const TLinhaValores& l : linhas) {
        const TDetalheLinhaNota d = DetalheLinhaNota(l, saida);
        const TChave chave{
            d.Cfop.isNull() ? std::nullopt : std::optional<qint64>(d.Cfop.toLongLong()),
            d.TipoTributacao, d.AliquotaIcme.Raw(), d.AliquotaIcms.Raw()};
        // The first line of a group is stored whole by try_emplace and must not be added again.
        // Totals of 10.00 and 5.00 under the same key give 10.00 on insertion and 15.00 after the
        // second line; adding the first one too would give 25.00.
        auto [it, novo] = grupos.try_emplace(chave, d);
        if (novo) {
            continue;
        }
        TDetalheLinhaNota& g = it->second;
        g.Total = g.Total + d.Total;
        g.BaseReduzida = g.BaseReduzida + d.BaseReduzida;
        g.BaseIcms = g.BaseIcms + d.BaseIcms;
        g.Icms = g.Icms + d.Icms;
        g.BaseIcmsSt = g.BaseIcmsSt + d.BaseIcmsSt;
        g.IcmsSt = g.IcmsSt + d.IcmsSt;
        g.Isentas = g.Isentas + d.Isentas;
        g.Outras = g.Outras + d.Outras;
        g.Diferimento = g.Diferimento + d.Diferimento;
        g.Desconto = g.Desconto + d.Desconto;
        g.SemAproveitamentoCredito = g.SemAproveitamentoCredito + d.SemAproveitamentoCredito;
    }
    const auto v = [](const Currency& c) { return QVariant::fromValue(c); };
    for (const auto& [chave, g] : grupos) {
        // The row lives only for the call, so a receiver that needs it later has to copy it. The
        // map hands the groups over in the order of TChave.
        const TLinhaMemoria saidaGrupo{
            {QStringLiteral("NF_IDCFOP"), g.Cfop},
            {QStringLiteral("NF_TIPOTRIBUTACAO"), g.TipoTributacao},
            {QStringLiteral("NF_ALIQUOTAICME"), v(g.AliquotaIcme)},
            {QStringLiteral("NF_ALIQUOTAICMS"), v(g.AliquotaIcms)},
            {QStringLiteral("NF_VLRTOTAL"), v(g.Total)},
            {QStringLiteral("NF_VLRBASEREDUZIDA"), v(g.BaseReduzida)},
            {QStringLiteral("NF_VLRBASEICMS"), v(g.BaseIcms)},
            {QStringLiteral("NF_VLRICMS"), v(g.Icms)},
            {QStringLiteral("NF_VLRBASEICMSST"), v(g.BaseIcmsSt)},
            {QStringLiteral("NF_VLRICMSST"), v(g.IcmsSt)},
            {QStringLiteral("NF_VLRISENTAS"), v(g.Isentas)},
            {QStringLiteral("NF_VLROUTRAS"), v(g.Outras)},
            {QStringLiteral("NF_VLRDIFERIMENTO"), v(g.Diferimento)},
            {QStringLiteral("NF_VLRDESCONTO"), v(g.Desconto)},
            {QStringLiteral("NF_VLRSEMAPROVCREDITO"), v(g.SemAproveitamentoCredito)},
        };
        cada(saidaGrupo);
    }
}

// The two nested sets of the notes from one reading of their lines: the grouped detail
// (0), derived from the items (1).
// The lines' stock flag from the CFOPs held in memory.
std::pair<QString, std::function<QVariant(const TLinhaValores&)>> ColunaMovimentacao(
    std::shared_ptr<const QHash<int, QString>> movimenta) {
    // The lambda shares ownership of the map and looks it up when a line is read. It therefore
    // sees the CFOPs loaded at the start of a run, although it is built earlier, while the map is
    // still empty.
    return {QStringLiteral("MOVIMENTACAO_FISICA"), [movimenta](const TLinhaValores& l) -> QVariant {
                return MovimentacaoFisica(*movimenta, l.Valor(QStringLiteral("CFOP")));
            }};
}

std::vector<TDetalheMesclado> DetalhesNota(bool saida,
                                           std::shared_ptr<const QHash<int, QString>> movimenta) {
    TDetalheMesclado itens;
    itens.Sql = SqlLinhasNota(saida);
    itens.Chave = saida
                      ? QStringList{QStringLiteral("NFS_IDNFSAIDA"), QStringLiteral("NFS_SERIE")}
                      : QStringList{QStringLiteral("NFE_IDNFENTRADA"), QStringLiteral("NFE_SERIE")};
    // The two key lists are matched by position: the note's number against CHAVE_ID and its series
    // against CHAVE_SERIE. They must keep the same length and order.
    itens.ChaveDetalhe = {QStringLiteral("CHAVE_ID"), QStringLiteral("CHAVE_SERIE")};
    itens.Constantes = ConstantesItemNota();
    itens.Calculadas.push_back(ColunaMovimentacao(std::move(movimenta)));
    TDetalheMesclado agrupado;
    // Origem is an index into the returned vector, so 1 points at itens, which has to stay in
    // second place. The grouped set runs no query; it is computed from the stored lines each time
    // it is asked for.
    agrupado.Origem = 1;
    agrupado.Derivar = [saida](const std::vector<TLinhaValores>& linhas, const ILinhaDados&,
                               const std::function<void(const ILinhaDados&)>& cada) {
        AgruparDetalheNota(saida, linhas, cada);
    };
    return {std::move(agrupado), std::move(itens)};
}

// The nested sets of the reductions from one reading of their coupons' lines (2): the
// rates (0) and the items (1).
std::vector<TDetalheMesclado> DetalhesReducao(
    std::shared_ptr<const QHash<int, QString>> movimenta) {
    TDetalheMesclado linhas;
    linhas.Sql = SqlLinhasReducao();
    linhas.Calculadas.push_back(ColunaMovimentacao(std::move(movimenta)));
    linhas.Chave = {QStringLiteral("RDZ_IDREDUCAO")};
    linhas.ChaveDetalhe = {QStringLiteral("CHAVE_ID")};
    TDetalheMesclado aliquotas;
    // Both derived sets point at index 2, the place linhas takes in the returned vector, so
    // changing the order there means changing these numbers too.
    aliquotas.Origem = 2;
    aliquotas.Derivar = [](const std::vector<TLinhaValores>& l, const ILinhaDados&,
                           const std::function<void(const ILinhaDados&)>& cada) {
        AliquotasReducao(l, cada);
    };
    TDetalheMesclado itens;
    itens.Origem = 2;
    itens.Derivar = [](const std::vector<TLinhaValores>& l, const ILinhaDados&,
                       const std::function<void(const ILinhaDados&)>& cada) {
        // One row object serves all the lines, so a receiver must copy what it wants to keep. A
        // line for which ItemReducao returns false gives no item, so there can be fewer items than
        // lines.
        TLinhaMemoria item;
        for (const TLinhaValores& linha : l) {
            if (ItemReducao(linha, item)) {
                cada(item);
            }
        }
    };
    return {std::move(aliquotas), std::move(itens), std::move(linhas)};
}

// The number of master rows of a stage with nested sets (Z reductions, entries, exits).
QString Quantidade(const char* origem) {
    return QStringLiteral(
               "select QUANTIDADE from SP_MRLEXP_QUANTIDADE('%1', :DataInicial, :DataFinal)")
        .arg(QLatin1String(origem));
}

// The order of a grouped select's rows: each grouping value in turn, numbers by value, texts
// by their characters, nulls first.
int Comparar(const QVariant& a, const QVariant& b) {
    // Two nulls compare equal, so a note with a null series still matches lines with a null
    // series.
    if (a.isNull() || b.isNull()) {
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    }
    const auto numero = [](const QVariant& v, bool& ok) -> double {
        if (v.metaType() == QMetaType::fromType<platform::base::Currency>()) {
            ok = true;
            return v.value<platform::base::Currency>().ToDouble();
        }
        // A text is not read as a number, even when it holds only digits. With a text on either
        // side both values are compared as texts, so the series "010" and "10" differ, and "10"
        // comes before "9".
        if (v.metaType().id() == QMetaType::QString) {
            ok = false;
            return 0;
        }
        return v.toDouble(&ok);
    };
    bool okA = false;
    bool okB = false;
    const double na = numero(a, okA);
    const double nb = numero(b, okB);
    if (okA && okB) {
        return na < nb ? -1 : (na > nb ? 1 : 0);
    }
    return QString::compare(a.toString(), b.toString());
}

}  // namespace

QVariant TOrigemConsulta::TLinhaComplementada::Valor(const QString& coluna) const {
    // A computed column hides a column of the same name in the base row; a name that is not
    // computed is left to the base row to answer.
    const auto it = proprias_.Colunas.constFind(coluna);
    return it != proprias_.Colunas.constEnd() ? *it : base_.Valor(coluna);
}

QVariant TLinhaConsulta::Valor(const QString& coluna) const {
    // The index is built at the first request and kept across later openings of the query, which
    // holds because Preparada sets the query's text only once.
    if (indices_.isEmpty()) {
        for (int i = 0; i < consulta_.FieldCount(); ++i) {
            indices_.insert(consulta_.Fields(i).Name().toUpper(), i);
        }
    }
    // The name is tried as given first, which spares the conversion for callers that already ask
    // in upper case.
    auto it = indices_.constFind(coluna);
    if (it == indices_.constEnd()) {
        it = indices_.constFind(coluna.toUpper());
    }
    if (it == indices_.constEnd()) {
        throw platform::base::EErro(QStringLiteral("Campo '%1' não encontrado.").arg(coluna));
    }
    return consulta_.Fields(*it).Value();
}

// The vectors take their size from the member detalhes_, since the parameter has been moved from
// by then; detalhes_ must therefore stay declared before them in the class. The marks in
// ordemGuardada_ start at -1, meaning that no lines are stored yet.
TOrigemConsulta::TOrigemConsulta(platform::db::Connection& conexao, QString sqlMestre,
                                 std::vector<TDetalheMesclado> detalhes, QString sqlQuantidade,
                                 TComplementoMestre complemento)
    : conexao_(conexao),
      sqlMestre_(std::move(sqlMestre)),
      detalhes_(std::move(detalhes)),
      sqlQuantidade_(std::move(sqlQuantidade)),
      consultasDetalhe_(detalhes_.size()),
      linhasDetalhe_(detalhes_.size()),
      guardadasDetalhe_(detalhes_.size()),
      ordemGuardada_(detalhes_.size(), -1),
      colunasDetalhe_(detalhes_.size()),
      derivados_(detalhes_.size(), false),
      complemento_(std::move(complemento)) {
    // A set that another one derives from is marked so that Detalhes stores its rows before
    // handing them out. The cursor passes each row once, so without the store the first set asked
    // for would use up the lines and leave the others empty.
    for (const TDetalheMesclado& d : detalhes_) {
        if (d.Origem >= 0 && d.Origem < static_cast<int>(detalhes_.size())) {
            derivados_[static_cast<std::size_t>(d.Origem)] = true;
        }
    }
}

TOrigemConsulta::~TOrigemConsulta() = default;

Query& TOrigemConsulta::Preparada(std::unique_ptr<Query>& q, const QString& sql) {
    if (!q) {
        // The caller's pointer is set only after Prepare succeeds, so a failure leaves it null and
        // the next call tries again. Once set, the same query object serves every opening, which
        // keeps the row objects built over it valid.
        auto nova = std::make_unique<Query>(conexao_);
        nova->SetSQL(sql);
        nova->Prepare();
        q = std::move(nova);
    }
    return *q;
}

namespace {

// The period goes to the :DataInicial and :DataFinal parameters, whatever their case.
void VincularPeriodo(Query& q, const QDate& inicio, const QDate& fim) {
    // A query with neither parameter, such as the company's, passes through unchanged.
    for (const QString& nome : q.ParamNames()) {
        if (nome.compare(QLatin1String("DATAINICIAL"), Qt::CaseInsensitive) == 0) {
            q.ParamByName(nome).SetAsDate(inicio);
        } else if (nome.compare(QLatin1String("DATAFINAL"), Qt::CaseInsensitive) == 0) {
            q.ParamByName(nome).SetAsDate(fim);
        }
    }
}

}  // namespace

void TOrigemConsulta::AbrirMestre() {
    Query& q = Preparada(mestre_, sqlMestre_);
    VincularPeriodo(q, inicio_, fim_);
    q.Open();
    ++execucoes_;
    if (!linha_) {
        linha_ = std::make_unique<TLinhaConsulta>(q);
    }
    // The opened query already stands on its first row, so primeira_ tells the first Proxima to
    // stay there; moving on would lose that row.
    primeira_ = true;
    ordemMestre_ = 0;
    // Master rows are numbered from 1 again after each opening, so a mark left by an earlier pass
    // could equal a new number and make Guardar return old lines. No row has the number -1.
    for (std::size_t i = 0; i < guardadasDetalhe_.size(); ++i) {
        guardadasDetalhe_[i].clear();
        ordemGuardada_[i] = -1;
    }
}

// Without a count query the whole result is copied to memory, which gives the count and lets
// Reiniciar go back without running anything; no detail query is opened then. With one, the count
// comes from its own statement and the master rows are read one at a time as Proxima asks for
// them.
void TOrigemConsulta::Abrir(const QDate& inicio, const QDate& fim) {
    inicio_ = inicio;
    fim_ = fim;
    quantidade_ = 0;
    guardadas_.clear();
    posicaoGuardada_ = -1;
    guardadasAbertas_ = false;
    if (sqlQuantidade_.isEmpty()) {
        // Read whole, counted and closed: the rows stay in memory for the stage.
        AbrirMestre();
        Query& q = *mestre_;
        QStringList nomes;
        for (int i = 0; i < q.FieldCount(); ++i) {
            nomes << q.Fields(i).Name().toUpper();
        }
        for (; !q.Eof(); q.Next()) {
            TLinhaMemoria l;
            // The names are stored in upper case and TLinhaMemoria looks them up exactly, so these
            // rows answer only to upper-case names, while TLinhaConsulta accepts either case.
            for (int i = 0; i < nomes.size(); ++i) {
                l.Definir(nomes.at(i), q.Fields(i).Value());
            }
            guardadas_.push_back(std::move(l));
        }
        q.Close();
        quantidade_ = static_cast<int>(guardadas_.size());
        guardadasAbertas_ = true;
        return;
    }
    Query& c = Preparada(contagem_, sqlQuantidade_);
    VincularPeriodo(c, inicio, fim);
    c.Open();
    ++execucoes_;
    quantidade_ = c.Fields(0).AsInteger();
    c.Close();
    AbrirMestre();
    AbrirDetalhes();
}

void TOrigemConsulta::AbrirDetalhes() {
    for (std::size_t i = 0; i < detalhes_.size(); ++i) {
        // A derived set has no statement to run; Detalhes computes it from the set it points at.
        if (detalhes_[i].Origem >= 0) {
            continue;
        }
        Query& d = Preparada(consultasDetalhe_[i], detalhes_[i].Sql);
        // Reiniciar closes only the master, so a detail cursor left halfway is closed here before
        // it runs again from its first row.
        if (d.Active()) {
            d.Close();
        }
        VincularPeriodo(d, inicio_, fim_);
        d.Open();
        ++execucoes_;
        if (!linhasDetalhe_[i]) {
            linhasDetalhe_[i] = std::make_unique<TLinhaConsulta>(d);
        }
    }
}

// Closes the cursors and drops the master rows held in memory, but keeps the prepared queries, so
// the next Abrir runs them without preparing them again.
void TOrigemConsulta::Fechar() {
    guardadas_.clear();
    posicaoGuardada_ = -1;
    guardadasAbertas_ = false;
    if (mestre_ && mestre_->Active()) {
        mestre_->Close();
    }
    for (auto& d : consultasDetalhe_) {
        if (d && d->Active()) {
            d->Close();
        }
    }
    primeira_ = false;
}

void TOrigemConsulta::Reiniciar() {
    if (guardadasAbertas_) {
        posicaoGuardada_ = -1;
        return;
    }
    // Here the rows come from cursors, so going back means running the master and its details
    // again for the period kept by Abrir. The count query is not repeated and quantidade_ stays as
    // it was.
    if (mestre_ && mestre_->Active()) {
        mestre_->Close();
    }
    // The nested sets start again with the master rows, so that they stay in step.
    AbrirMestre();
    AbrirDetalhes();
}

const ILinhaDados* TOrigemConsulta::Proxima() {
    if (guardadasAbertas_) {
        if (posicaoGuardada_ + 1 >= static_cast<qsizetype>(guardadas_.size())) {
            posicaoGuardada_ = static_cast<qsizetype>(guardadas_.size());
            return nullptr;
        }
        return &guardadas_[static_cast<std::size_t>(++posicaoGuardada_)];
    }
    if (!mestre_ || !mestre_->Active()) {
        return nullptr;
    }
    if (primeira_) {
        primeira_ = false;
    } else if (!mestre_->Eof()) {
        mestre_->Next();
    }
    // The number moves before the complement is computed, because Guardar compares it with its
    // mark to tell whether the stored lines belong to the current row.
    ++ordemMestre_;
    if (mestre_->Eof()) {
        return nullptr;
    }
    if (complemento_.Conjunto < 0) {
        return linha_.get();
    }
    // Cleared first, so that a column computed for the previous row cannot show through in this
    // one. Calling Guardar here also reads the lines of each master row as it comes, which keeps
    // the detail cursor in step even when the caller does not ask for that row's details.
    colunasComplemento_.Colunas.clear();
    if (consultasDetalhe_[static_cast<std::size_t>(complemento_.Conjunto)] &&
        consultasDetalhe_[static_cast<std::size_t>(complemento_.Conjunto)]->Active()) {
        complemento_.Calcular(*linha_, Guardar(complemento_.Conjunto), colunasComplemento_);
    }
    // The same object is returned for every row and its contents change with the next Proxima, so
    // a caller that needs an earlier row must copy its values.
    if (!linhaComplementada_) {
        linhaComplementada_ = std::make_unique<TLinhaComplementada>(*linha_, colunasComplemento_);
    }
    return linhaComplementada_.get();
}

QVariantList TOrigemConsulta::ChaveMestre(int conjunto) const {
    QVariantList chave;
    for (const QString& coluna : detalhes_[static_cast<std::size_t>(conjunto)].Chave) {
        chave << linha_->Valor(coluna);
    }
    return chave;
}

bool TOrigemConsulta::DoMestre(int conjunto, const QVariantList& chave) const {
    const TDetalheMesclado& detalhe = detalhes_[static_cast<std::size_t>(conjunto)];
    const TLinhaConsulta& linha = *linhasDetalhe_[static_cast<std::size_t>(conjunto)];
    // Equality is that of Comparar, so nulls match nulls. The master's key must have at least as
    // many values as ChaveDetalhe, and an empty ChaveDetalhe would match every row.
    for (qsizetype k = 0; k < detalhe.ChaveDetalhe.size(); ++k) {
        if (Comparar(linha.Valor(detalhe.ChaveDetalhe[k]), chave[k]) != 0) {
            return false;
        }
    }
    return true;
}

const std::vector<TLinhaValores>& TOrigemConsulta::Guardar(int conjunto) {
    const auto i = static_cast<std::size_t>(conjunto);
    std::vector<TLinhaValores>& guardadas = guardadasDetalhe_[i];
    // The lines of this master row were already read. An empty list counts too, so the cursor is
    // not consulted twice for a row without lines.
    if (ordemGuardada_[i] == ordemMestre_) {
        return guardadas;
    }
    guardadas.clear();
    ordemGuardada_[i] = ordemMestre_;
    Query& d = *consultasDetalhe_[i];
    // The column positions are worked out once and shared by all rows of the set. Computed columns
    // come after the query's own: with 20 fields, the first gets index 20 and the second 21, so
    // their values must be appended below in the order of Calculadas.
    if (!colunasDetalhe_[i]) {
        auto colunas = std::make_shared<TLinhaValores::TColunas>();
        for (int c = 0; c < d.FieldCount(); ++c) {
            colunas->Indices.insert(d.Fields(c).Name().toUpper(), c);
        }
        for (std::size_t k = 0; k < detalhes_[i].Calculadas.size(); ++k) {
            colunas->Indices.insert(detalhes_[i].Calculadas[k].first.toUpper(),
                                    d.FieldCount() + static_cast<int>(k));
        }
        for (auto it = detalhes_[i].Constantes.cbegin(); it != detalhes_[i].Constantes.cend();
             ++it) {
            colunas->Constantes.insert(it.key().toUpper(), it.value());
        }
        colunasDetalhe_[i] = std::move(colunas);
    }
    const QVariantList chave = ChaveMestre(conjunto);
    const int campos = d.FieldCount();
    // Reading stops at the first line with another key and leaves the cursor on it for the master
    // row that owns it. With notes 1, 2, 3 and lines of notes 1, 1, 3, note 1 takes two lines,
    // note 2 meets the line of note 3 and takes none, and note 3 takes the last. This needs every
    // line to belong to a master row, in the same order.
    for (; !d.Eof() && DoMestre(conjunto, chave); d.Next()) {
        std::vector<QVariant> valores;
        valores.reserve(static_cast<std::size_t>(campos) + detalhes_[i].Calculadas.size());
        for (int c = 0; c < campos; ++c) {
            valores.push_back(d.Fields(c).Value());
        }
        TLinhaValores& linha = guardadas.emplace_back(colunasDetalhe_[i], std::move(valores));
        for (const auto& calculada : detalhes_[i].Calculadas) {
            linha.Acrescentar(calculada.second(linha));
        }
    }
    return guardadas;
}

void TOrigemConsulta::Detalhes(int conjunto, const std::function<void(const ILinhaDados&)>& cada) {
    if (conjunto < 0 || conjunto >= static_cast<int>(detalhes_.size()) || !linha_) {
        return;
    }
    const TDetalheMesclado& detalhe = detalhes_[static_cast<std::size_t>(conjunto)];
    if (detalhe.Origem >= 0) {
        // Derived from the rows of another set of the same master row.
        if (!consultasDetalhe_[static_cast<std::size_t>(detalhe.Origem)] ||
            !consultasDetalhe_[static_cast<std::size_t>(detalhe.Origem)]->Active()) {
            return;
        }
        detalhe.Derivar(Guardar(detalhe.Origem), *linha_, cada);
        return;
    }
    if (!consultasDetalhe_[static_cast<std::size_t>(conjunto)] ||
        !consultasDetalhe_[static_cast<std::size_t>(conjunto)]->Active()) {
        return;
    }
    // Other sets derive from this one, so it is served from the stored rows; it can be asked for
    // before or after them, and more than once.
    if (derivados_[static_cast<std::size_t>(conjunto)]) {
        for (const TLinhaValores& l : Guardar(conjunto)) {
            cada(l);
        }
        return;
    }
    Query& d = *consultasDetalhe_[static_cast<std::size_t>(conjunto)];
    const QVariantList chave = ChaveMestre(conjunto);
    const TLinhaConsulta& linha = *linhasDetalhe_[static_cast<std::size_t>(conjunto)];
    // Nothing derives from this set, so its rows go straight from the cursor without being stored.
    // They can be taken once for each master row, and the row passed on shows the cursor's current
    // position, so its values change when the cursor moves.
    for (; !d.Eof() && DoMestre(conjunto, chave); d.Next()) {
        cada(linha);
    }
}

TBD::TBD(const framework::TConfigINI& config)
    : TBD(framework::ParametrosConexaoInstalacao(config)) {}

TBD::TBD(const platform::db::ConnectionParams& params)
    : conexao_(std::make_unique<platform::db::Connection>(params)) {
    // A connection remade in the middle of a run would not have the snapshot the reads depend on,
    // so a lost connection has to surface as an error.
    conexao_->SetAutoReconnect(false);
    try {
        conexao_->Open();
    } catch (const platform::base::EErro& e) {
        throw EConexaoIntegracao(kMensagemFalhaConexaoIntegracao + e.Mensagem());
    }
    auto& c = *conexao_;
    // The map must exist before the sources are built, because their lambdas keep a copy of this
    // pointer. IniciarLeitura fills the same object in place; pointing movimentaCfop_ at a new map
    // would leave the lambdas with the old one.
    movimentaCfop_ = std::make_shared<QHash<int, QString>>();
    empresa_ = std::make_unique<TOrigemConsulta>(
        c,
        QStringLiteral("select EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_INSCESTRG, EMP_ENDERECO, "
                       "EMP_COMPLEMENTO, EMP_NUMERO, EMP_BAIRRO, EMP_CIDADE, EMP_CEP, EMP_UF, "
                       "EMP_FONE, EMP_RESPONSAVEL from TBEMPRESA where EMP_IDEMPRESA=1"),
        std::vector<TDetalheMesclado>{});
    // The 2 in the complement is the index of the coupons' lines in DetalhesReducao, so the
    // totals, the rates and the items all come from one reading.
    reducoes_ = std::make_unique<TOrigemConsulta>(
        c, SqlMestreReducao(), DetalhesReducao(movimentaCfop_), Quantidade("Z"),
        TComplementoMestre{2, [](const ILinhaDados&, const std::vector<TLinhaValores>& linhas,
                                 TLinhaMemoria& totais) { TotaisReducao(linhas, totais); }});
    // Entries and exits differ only in the texts and columns chosen by the flag. Their complement
    // uses set 1, the items, because set 0 is derived and has no rows of its own to store.
    for (const bool saida : {false, true}) {
        (saida ? saidas_ : entradas_) = std::make_unique<TOrigemConsulta>(
            c, SqlMestreNota(saida), DetalhesNota(saida, movimentaCfop_),
            Quantidade(saida ? "S" : "E"),
            TComplementoMestre{
                1, [saida](const ILinhaDados& nota, const std::vector<TLinhaValores>& linhas,
                           TLinhaMemoria& colunas) {
                    ComplementoNota(saida, nota, linhas, colunas);
                }});
    }
    pessoas_ = std::make_unique<TOrigemConsulta>(
        c, QStringLiteral("select * from SP_MRLEXP_CAD_PESSOA(:DATAINICIAL, :DATAFINAL)"));
    produtos_ = std::make_unique<TOrigemConsulta>(
        c, QStringLiteral("select * from SP_MRLEXP_CAD_PRODUTO(:DATAINICIAL, :DATAFINAL)"));
    ctes_ = std::make_unique<TOrigemConsulta>(
        c, QStringLiteral("select * from SP_MRLEXP_CTE(:DataInicial, :DataFinal)"));
}

TBD::~TBD() {
    // Every statement goes before the connection that owns it.
    for (auto* o : {&empresa_, &reducoes_, &entradas_, &saidas_, &pessoas_, &produtos_, &ctes_}) {
        o->reset();
    }
    // Reached with a transaction still open when a run did not get as far as EncerrarLeitura.
    if (conexao_->InTransaction()) {
        conexao_->Rollback();
    }
}

// The pointers are borrowed: the sources stay owned by this TBD and must not be used after it is
// destroyed.
TOrigensIntegracao TBD::Origens() {
    TOrigensIntegracao o;
    o.Empresa = empresa_.get();
    o.ReducoesZ = reducoes_.get();
    o.NFEntrada = entradas_.get();
    o.NFSaida = saidas_.get();
    o.Pessoas = pessoas_.get();
    o.Produtos = produtos_.get();
    o.CTe = ctes_.get();
    return o;
}

// The order matters: the cursors close before the transaction they read in ends, and a transaction
// left from an earlier run is dropped before the new one starts. The CFOP flags are read inside
// the new snapshot, so they agree with the notes read later in the run.
void TBD::IniciarLeitura() {
    for (auto* o : {&empresa_, &reducoes_, &entradas_, &saidas_, &pessoas_, &produtos_, &ctes_}) {
        (*o)->Fechar();
        (*o)->ZerarExecucoes();
    }
    if (conexao_->InTransaction()) {
        conexao_->Rollback();
    }
    platform::db::TransactionOptions retrato;
    retrato.isolation = platform::db::Isolation::Snapshot;
    retrato.readOnly = true;
    conexao_->StartTransaction(retrato);
    *movimentaCfop_ = LerMovimentacaoCfop(*conexao_);
    // The reading of the CFOPs belongs to none of the sources, so it is counted here.
    execucoesProprias_ = 1;
}

void TBD::EncerrarLeitura() {
    for (auto* o : {&empresa_, &reducoes_, &entradas_, &saidas_, &pessoas_, &produtos_, &ctes_}) {
        (*o)->Fechar();
    }
    if (conexao_->InTransaction()) {
        // Nothing was written: ending the snapshot either way is the same.
        conexao_->Rollback();
    }
}

qint64 TBD::Execucoes() const {
    // Opening the entries adds 3 to the total: the count, the master and the lines. The grouped
    // set adds nothing, and a Reiniciar adds 2 more, for the master and the lines.
    qint64 total = execucoesProprias_;
    for (const auto* o :
         {&empresa_, &reducoes_, &entradas_, &saidas_, &pessoas_, &produtos_, &ctes_}) {
        total += (*o)->Execucoes();
    }
    return total;
}

void GerarArquivoIntegracao(TBD& bd, TArquivoIntegracaoContabil& arquivo,
                            const TOpcoesIntegracao& opcoes, const QString& caminho) {
    // Kept outside the try, so a failure to start passes straight to the caller; whatever it left
    // open is cleared by the next IniciarLeitura or by the destructor. The export reads within
    // this snapshot only if arquivo works over the sources of this same bd.
    bd.IniciarLeitura();
    try {
        arquivo.Gerar(opcoes, caminho);
    } catch (...) {
        try {
            bd.EncerrarLeitura();
        } catch (...) {
            // The run's own error is the one to report.
        }
        // The inner handler has ended by now, so this rethrows the error from Gerar with its type
        // unchanged, even when closing failed as well.
        throw;
    }
    // After a successful run an error in closing is not swallowed: it reaches the caller although
    // Gerar has already returned.
    bd.EncerrarLeitura();
}

}  // namespace tools::fiscalexport
