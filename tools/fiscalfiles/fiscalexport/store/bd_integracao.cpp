#include "tools/fiscalfiles/fiscalexport/store/bd_integracao.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/transaction_options.h"

#include <algorithm>

namespace tools::fiscalexport {

using platform::db::Query;

namespace {

const QStringList kGrupoNota{QStringLiteral("NF_IDNF"),           QStringLiteral("NF_TIPO"),
                             QStringLiteral("NF_NUMERO"),         QStringLiteral("NF_IDCFOP"),
                             QStringLiteral("NF_TIPOTRIBUTACAO"), QStringLiteral("NF_ALIQUOTAICME"),
                             QStringLiteral("NF_ALIQUOTAICMS")};
const QStringList kSomasNota{
    QStringLiteral("NF_VLRTOTAL"),          QStringLiteral("NF_VLRBASEREDUZIDA"),
    QStringLiteral("NF_VLRBASEICMS"),       QStringLiteral("NF_VLRICMS"),
    QStringLiteral("NF_VLRBASEICMSST"),     QStringLiteral("NF_VLRICMSST"),
    QStringLiteral("NF_VLRISENTAS"),        QStringLiteral("NF_VLROUTRAS"),
    QStringLiteral("NF_VLRDIFERIMENTO"),    QStringLiteral("NF_VLRDESCONTO"),
    QStringLiteral("NF_VLRSEMAPROVCREDITO")};

// A nested set of the notes: the period version of the per-note procedure, which gives the
// lines of every note of the period in the master's order, the note's key in front. The lines
// of the grouped detail are summed by the grouping columns.
TDetalheMesclado DetalheNota(const QString& prefixo, const QString& id, const QString& tipo,
                             const QString& procedimento, bool agrupar) {
    TDetalheMesclado d;
    d.Sql =
        QStringLiteral("select * from %1('%2', :DataInicial, :DataFinal)").arg(procedimento, tipo);
    d.Chave = {prefixo + id, prefixo + QStringLiteral("SERIE")};
    d.ChaveDetalhe = {QStringLiteral("CHAVE_ID"), QStringLiteral("CHAVE_SERIE")};
    if (agrupar) {
        d.Agrupar = kGrupoNota;
        d.Somar = kSomasNota;
    }
    return d;
}

TDetalheMesclado DetalheReducao(const QString& procedimento) {
    TDetalheMesclado d;
    d.Sql = QStringLiteral("select * from %1(:DataInicial, :DataFinal)").arg(procedimento);
    d.Chave = {QStringLiteral("RDZ_IDREDUCAO")};
    d.ChaveDetalhe = {QStringLiteral("CHAVE_ID")};
    return d;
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
    if (a.isNull() || b.isNull()) {
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    }
    const auto numero = [](const QVariant& v, bool& ok) -> double {
        if (v.metaType() == QMetaType::fromType<platform::base::Currency>()) {
            ok = true;
            return v.value<platform::base::Currency>().ToDouble();
        }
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

bool LancamentoAutorizado(const QStringList& argumentos, const QString& token) {
    return !token.isEmpty() && !argumentos.isEmpty() && argumentos.first() == token;
}

QVariant TLinhaConsulta::Valor(const QString& coluna) const {
    if (indices_.isEmpty()) {
        for (int i = 0; i < consulta_.FieldCount(); ++i) {
            indices_.insert(consulta_.Fields(i).Name().toUpper(), i);
        }
    }
    auto it = indices_.constFind(coluna);
    if (it == indices_.constEnd()) {
        it = indices_.constFind(coluna.toUpper());
    }
    if (it == indices_.constEnd()) {
        throw platform::base::EErro(QStringLiteral("Campo '%1' não encontrado.").arg(coluna));
    }
    return consulta_.Fields(*it).Value();
}

TOrigemConsulta::TOrigemConsulta(platform::db::Connection& conexao, QString sqlMestre,
                                 std::vector<TDetalheMesclado> detalhes, QString sqlQuantidade)
    : conexao_(conexao),
      sqlMestre_(std::move(sqlMestre)),
      detalhes_(std::move(detalhes)),
      sqlQuantidade_(std::move(sqlQuantidade)),
      consultasDetalhe_(detalhes_.size()),
      linhasDetalhe_(detalhes_.size()) {}

TOrigemConsulta::~TOrigemConsulta() = default;

Query& TOrigemConsulta::Preparada(std::unique_ptr<Query>& q, const QString& sql) {
    if (!q) {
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
    primeira_ = true;
}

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
        Query& d = Preparada(consultasDetalhe_[i], detalhes_[i].Sql);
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
    return mestre_->Eof() ? nullptr : linha_.get();
}

void TOrigemConsulta::Detalhes(int conjunto, const std::function<void(const ILinhaDados&)>& cada) {
    if (conjunto < 0 || conjunto >= static_cast<int>(detalhes_.size()) || !linha_ ||
        !consultasDetalhe_[conjunto] || !consultasDetalhe_[conjunto]->Active()) {
        return;
    }
    const TDetalheMesclado& detalhe = detalhes_[conjunto];
    Query& d = *consultasDetalhe_[conjunto];
    QVariantList chave;
    for (const QString& coluna : detalhe.Chave) {
        chave << linha_->Valor(coluna);
    }
    const TLinhaConsulta& linha = *linhasDetalhe_[conjunto];
    const auto doMestre = [&] {
        for (int k = 0; k < detalhe.Chave.size(); ++k) {
            if (Comparar(linha.Valor(detalhe.ChaveDetalhe[k]), chave[k]) != 0) {
                return false;
            }
        }
        return true;
    };
    if (detalhe.Agrupar.isEmpty()) {
        for (; !d.Eof() && doMestre(); d.Next()) {
            cada(linha);
        }
        return;
    }
    // The groups of the master row, their grouping values and sums kept as they come.
    struct TGrupo {
        QVariantList chave;
        std::vector<platform::base::Currency> somas;
    };
    std::vector<TGrupo> grupos;
    QVariantList chaveLinha;
    for (; !d.Eof() && doMestre(); d.Next()) {
        chaveLinha.clear();
        for (const QString& c : detalhe.Agrupar) {
            chaveLinha << linha.Valor(c);
        }
        TGrupo* grupo = nullptr;
        for (TGrupo& g : grupos) {
            bool igual = true;
            for (qsizetype k = 0; k < chaveLinha.size(); ++k) {
                if (Comparar(g.chave.at(k), chaveLinha.at(k)) != 0) {
                    igual = false;
                    break;
                }
            }
            if (igual) {
                grupo = &g;
                break;
            }
        }
        if (!grupo) {
            grupos.push_back({chaveLinha, std::vector<platform::base::Currency>(
                                              static_cast<std::size_t>(detalhe.Somar.size()))});
            grupo = &grupos.back();
        }
        for (qsizetype k = 0; k < detalhe.Somar.size(); ++k) {
            const QVariant v = linha.Valor(detalhe.Somar.at(k));
            if (!v.isNull()) {
                auto& soma = grupo->somas[static_cast<std::size_t>(k)];
                soma = soma + ValorQuatroDecimais(v);
            }
        }
    }
    std::stable_sort(grupos.begin(), grupos.end(), [](const TGrupo& a, const TGrupo& b) {
        for (qsizetype k = 0; k < a.chave.size(); ++k) {
            const int r = Comparar(a.chave.at(k), b.chave.at(k));
            if (r != 0) {
                return r < 0;
            }
        }
        return false;
    });
    TLinhaMemoria saida;
    for (const TGrupo& g : grupos) {
        for (qsizetype k = 0; k < detalhe.Agrupar.size(); ++k) {
            saida.Definir(detalhe.Agrupar.at(k), g.chave.at(k));
        }
        for (qsizetype k = 0; k < detalhe.Somar.size(); ++k) {
            saida.Definir(detalhe.Somar.at(k),
                          QVariant::fromValue(g.somas[static_cast<std::size_t>(k)]));
        }
        cada(saida);
    }
}

TBD::TBD(const framework::TConfigINI& config)
    : TBD(framework::ParametrosConexaoInstalacao(config)) {}

TBD::TBD(const platform::db::ConnectionParams& params)
    : conexao_(std::make_unique<platform::db::Connection>(params)) {
    conexao_->SetAutoReconnect(false);
    try {
        conexao_->Open();
    } catch (const platform::base::EErro& e) {
        throw EConexaoIntegracao(kMensagemFalhaConexaoIntegracao + e.Mensagem());
    }
    auto& c = *conexao_;
    empresa_ = std::make_unique<TOrigemConsulta>(
        c,
        QStringLiteral("select EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_INSCESTRG, EMP_ENDERECO, "
                       "EMP_COMPLEMENTO, EMP_NUMERO, EMP_BAIRRO, EMP_CIDADE, EMP_CEP, EMP_UF, "
                       "EMP_FONE, EMP_RESPONSAVEL from TBEMPRESA where EMP_IDEMPRESA=1"),
        std::vector<TDetalheMesclado>{});
    reducoes_ = std::make_unique<TOrigemConsulta>(
        c, QStringLiteral("select * from SP_MRLEXP_REDUCAOZ(:DataInicial, :DataFinal)"),
        std::vector<TDetalheMesclado>{DetalheReducao(QStringLiteral("SP_MRLEXP_PER_RZ_DETALHE")),
                                      DetalheReducao(QStringLiteral("SP_MRLEXP_PER_RZ_ITEM"))},
        Quantidade("Z"));
    entradas_ = std::make_unique<TOrigemConsulta>(
        c, QStringLiteral("select * from SP_MRLEXP_NFENTRADA(:DataInicial, :DataFinal)"),
        std::vector<TDetalheMesclado>{
            DetalheNota(QStringLiteral("NFE_"), QStringLiteral("IDNFENTRADA"), QStringLiteral("E"),
                        QStringLiteral("SP_MRLEXP_PER_NF_DETALHE"), true),
            DetalheNota(QStringLiteral("NFE_"), QStringLiteral("IDNFENTRADA"), QStringLiteral("E"),
                        QStringLiteral("SP_MRLEXP_PER_NF_ITEM"), false)},
        Quantidade("E"));
    saidas_ = std::make_unique<TOrigemConsulta>(
        c, QStringLiteral("select * from SP_MRLEXP_NFSAIDA(:DataInicial, :DataFinal)"),
        std::vector<TDetalheMesclado>{
            DetalheNota(QStringLiteral("NFS_"), QStringLiteral("IDNFSAIDA"), QStringLiteral("S"),
                        QStringLiteral("SP_MRLEXP_PER_NF_DETALHE"), true),
            DetalheNota(QStringLiteral("NFS_"), QStringLiteral("IDNFSAIDA"), QStringLiteral("S"),
                        QStringLiteral("SP_MRLEXP_PER_NF_ITEM"), false)},
        Quantidade("S"));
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
    if (conexao_->InTransaction()) {
        conexao_->Rollback();
    }
}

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
    qint64 total = 0;
    for (const auto* o :
         {&empresa_, &reducoes_, &entradas_, &saidas_, &pessoas_, &produtos_, &ctes_}) {
        total += (*o)->Execucoes();
    }
    return total;
}

void GerarArquivoIntegracao(TBD& bd, TArquivoIntegracaoContabil& arquivo,
                            const TOpcoesIntegracao& opcoes, const QString& caminho) {
    bd.IniciarLeitura();
    try {
        arquivo.Gerar(opcoes, caminho);
    } catch (...) {
        try {
            bd.EncerrarLeitura();
        } catch (...) {
            // The run's own error is the one to report.
        }
        throw;
    }
    bd.EncerrarLeitura();
}

}  // namespace tools::fiscalexport
