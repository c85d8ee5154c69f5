#include "tools/fiscalfiles/fiscalexport/store/bd_integracao.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/transaction_options.h"

namespace tools::fiscalexport {

using platform::db::Query;

namespace {

// The grouped detail of a note: its lines summed by CFOP, taxation kind and rates.
QString DetalheNota(const QString& prefixo, const QString& id) {
    return QStringLiteral(
               "select NF_IDNF, NF_TIPO, NF_NUMERO, NF_IDCFOP, NF_TIPOTRIBUTACAO, "
               "NF_ALIQUOTAICME, NF_ALIQUOTAICMS, sum(NF_VLRTOTAL) NF_VLRTOTAL, "
               "sum(NF_VLRBASEREDUZIDA) NF_VLRBASEREDUZIDA, sum(NF_VLRBASEICMS) NF_VLRBASEICMS, "
               "sum(NF_VLRICMS) NF_VLRICMS, sum(NF_VLRBASEICMSST) NF_VLRBASEICMSST, "
               "sum(NF_VLRICMSST) NF_VLRICMSST, sum(NF_VLRISENTAS) NF_VLRISENTAS, "
               "sum(NF_VLROUTRAS) NF_VLROUTRAS, sum(NF_VLRDIFERIMENTO) NF_VLRDIFERIMENTO, "
               "sum(NF_VLRDESCONTO) NF_VLRDESCONTO, sum(NF_VLRSEMAPROVCREDITO) "
               "NF_VLRSEMAPROVCREDITO from SP_MRLEXP_NF_DETALHE(:%1%2, :%1SERIE, :%1TIPO) "
               "group by NF_IDNF, NF_TIPO, NF_NUMERO, NF_IDCFOP, NF_TIPOTRIBUTACAO, "
               "NF_ALIQUOTAICME, NF_ALIQUOTAICMS")
        .arg(prefixo, id);
}

QString ItensNota(const QString& prefixo, const QString& id) {
    return QStringLiteral("SELECT * FROM SP_MRLEXP_NF_ITEM(:%1%2, :%1SERIE, :%1TIPO)")
        .arg(prefixo, id);
}

}  // namespace

bool LancamentoAutorizado(const QStringList& argumentos, const QString& token) {
    return !token.isEmpty() && !argumentos.isEmpty() && argumentos.first() == token;
}

QVariant TLinhaConsulta::Valor(const QString& coluna) const {
    const platform::db::Field* campo = consulta_.FindField(coluna);
    if (!campo) {
        throw platform::base::EErro(QStringLiteral("Campo '%1' não encontrado.").arg(coluna));
    }
    return campo->Value();
}

TOrigemConsulta::TOrigemConsulta(platform::db::Connection& conexao, QString sqlMestre,
                                 std::vector<QString> sqlDetalhes, bool contar)
    : conexao_(conexao),
      sqlMestre_(std::move(sqlMestre)),
      sqlDetalhes_(std::move(sqlDetalhes)),
      contar_(contar),
      detalhes_(sqlDetalhes_.size()) {}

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
    linha_ = std::make_unique<TLinhaConsulta>(q);
    primeira_ = true;
}

void TOrigemConsulta::Abrir(const QDate& inicio, const QDate& fim) {
    inicio_ = inicio;
    fim_ = fim;
    quantidade_ = 0;
    if (contar_) {
        Query& c =
            Preparada(contagem_, QStringLiteral("select count(*) from (%1)").arg(sqlMestre_));
        VincularPeriodo(c, inicio, fim);
        c.Open();
        ++execucoes_;
        quantidade_ = c.Fields(0).AsInteger();
        c.Close();
    }
    AbrirMestre();
}

void TOrigemConsulta::Fechar() {
    if (mestre_ && mestre_->Active()) {
        mestre_->Close();
    }
    for (auto& d : detalhes_) {
        if (d && d->Active()) {
            d->Close();
        }
    }
    primeira_ = false;
}

void TOrigemConsulta::Reiniciar() {
    if (mestre_ && mestre_->Active()) {
        mestre_->Close();
    }
    AbrirMestre();
}

const ILinhaDados* TOrigemConsulta::Proxima() {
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
    if (conjunto < 0 || conjunto >= static_cast<int>(sqlDetalhes_.size()) || !linha_) {
        return;
    }
    Query& d = Preparada(detalhes_[conjunto], sqlDetalhes_[conjunto]);
    for (const QString& nome : d.ParamNames()) {
        d.ParamByName(nome).SetValue(linha_->Valor(nome.toUpper()));
    }
    d.Open();
    ++execucoes_;
    struct Fecha {
        Query& q;
        ~Fecha() {
            if (q.Active()) {
                q.Close();
            }
        }
    } fecha{d};
    const TLinhaConsulta detalhe(d);
    for (; !d.Eof(); d.Next()) {
        cada(detalhe);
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
        std::vector<QString>{}, false);
    reducoes_ = std::make_unique<TOrigemConsulta>(
        c, QStringLiteral("select * from SP_MRLEXP_REDUCAOZ(:DataInicial, :DataFinal)"),
        std::vector<QString>{
            QStringLiteral("select * from SP_MRLEXP_REDUCAOZ_DETALHE(:RDZ_IDREDUCAO)"),
            QStringLiteral("select * from SP_MRLEXP_REDUCAOZ_ITEM(:RDZ_IDREDUCAO)")});
    entradas_ = std::make_unique<TOrigemConsulta>(
        c, QStringLiteral("select * from SP_MRLEXP_NFENTRADA(:DataInicial, :DataFinal)"),
        std::vector<QString>{DetalheNota(QStringLiteral("NFE_"), QStringLiteral("IDNFENTRADA")),
                             ItensNota(QStringLiteral("NFE_"), QStringLiteral("IDNFENTRADA"))});
    saidas_ = std::make_unique<TOrigemConsulta>(
        c, QStringLiteral("select * from SP_MRLEXP_NFSAIDA(:DataInicial, :DataFinal)"),
        std::vector<QString>{DetalheNota(QStringLiteral("NFS_"), QStringLiteral("IDNFSAIDA")),
                             ItensNota(QStringLiteral("NFS_"), QStringLiteral("IDNFSAIDA"))});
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
