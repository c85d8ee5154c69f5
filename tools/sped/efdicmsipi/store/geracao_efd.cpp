#include "tools/sped/efdicmsipi/store/geracao_efd.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/exact_numeric.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/fxutil/arredondamento.h"
#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/efdicmsipi/core/fx_sped_fiscal.h"

namespace tools::efdicmsipi {

using platform::base::Currency;
using platform::base::DateToTDateTime;
using platform::base::DivideHalfAwayFromZero;
using platform::base::DivideTowardZero;
using platform::db::Connection;
using platform::db::Query;
using namespace tools::sped::efd;

namespace {

const QString kErroAjustes =
    QStringLiteral("Erro ao processar os ajustes iniciais, favor contactar suporte tecnico.");

// The columns of the current row of a query. Each column is looked up by name once and then
// by its position: the large readings ask for some thirty columns of every row.
class Linha {
public:
    explicit Linha(const Query& q) : q_(q) {}
    QString S(const char* c) const { return Campo(c).AsString(); }
    QString T(const char* c) const { return S(c).trimmed(); }
    bool Nulo(const char* c) const { return Campo(c).IsNull(); }
    Currency M(const char* c) const {
        const auto& f = Campo(c);
        return f.IsNull() ? Currency() : f.AsCurrency();
    }
    // Quantities and rates per unit: read as currency values (four decimals), kept as floats.
    double F(const char* c) const {
        const auto& f = Campo(c);
        return f.IsNull() ? 0.0 : Currency::FromDoubleBankers(f.AsFloat()).ToDouble();
    }
    NumeroOpcional V(const char* c) const {
        return Nulo(c) ? NumeroOpcional::Nulo() : NumeroOpcional(M(c));
    }
    int I(const char* c) const {
        const auto& f = Campo(c);
        switch (f.Type()) {
            case platform::db::FieldType::SmallInt:
            case platform::db::FieldType::Integer:
            case platform::db::FieldType::BigInt: {
                // As ValorParaInteiro reads the value's text: 0 when null or out of range.
                const qint64 v = f.AsLargeInt();
                return v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()
                           ? 0
                           : static_cast<int>(v);
            }
            default:
                return ValorParaInteiro(f.Value());
        }
    }
    QVariant Valor(const char* c) const { return Campo(c).Value(); }
    TDateTime D(const char* c) const {
        const auto& f = Campo(c);
        return f.IsNull() ? 0 : DateToTDateTime(f.AsDate());
    }

    // The names are the callers' literals, so a known one is found by its address.
    const platform::db::Field& Campo(const char* c) const {
        for (const auto& [nome, indice] : indices_) {
            if (nome == c) {
                return q_.Fields(indice);
            }
        }
        const QString procurado = QLatin1String(c);
        for (int i = 0; i < q_.FieldCount(); ++i) {
            if (q_.Fields(i).Name().compare(procurado, Qt::CaseInsensitive) == 0) {
                indices_.emplace_back(c, i);
                return q_.Fields(i);
            }
        }
        return q_.FieldByName(procurado);
    }

private:
    const Query& q_;
    mutable std::vector<std::pair<const char*, int>> indices_;
};

// A text read as a whole number: the conversion error when it is none.
int Inteiro(const QString& texto) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok) {
        throw platform::base::EErro(
            QStringLiteral("\"%1\" não é um valor inteiro válido").arg(texto));
    }
    return n;
}

// A text as a whole number, 0 when it is none.
int InteiroOuZero(const QString& texto) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Firebird's TRIM: the blanks at both ends, nothing else.
QString AparaBrancos(const QString& texto) {
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio) == QChar(' ')) {
        ++inicio;
    }
    while (fim > inicio && texto.at(fim - 1) == QChar(' ')) {
        --fim;
    }
    return texto.mid(inicio, fim - inicio);
}

// Two texts compared as the engine compares them: the shorter padded with blanks.
int CompararTexto(const QString& a, const QString& b) {
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ca = i < a.size() ? a.at(i) : QChar(' ');
        const QChar cb = i < b.size() ? b.at(i) : QChar(' ');
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    return 0;
}

// A value of four decimals stored in a column of two, as the engine stores it.
Currency Duas(Currency v) {
    return v.RoundHalfAwayFromZero(2);
}

// A value that may be null, as the engine's arithmetic carries it.
struct ValorNulo {
    Currency valor;
    bool nulo = false;
};

// The key of an analytic row (C190): the ICMS situation, the CFOP text and the rate, each
// possibly null, in the engine's order (nulls first, texts padded with blanks).
struct ChaveC190 {
    QString cst;
    bool cfopNulo = false;
    QString cfop;
    bool aliquotaNula = false;
    Currency aliquota;

    bool operator<(const ChaveC190& o) const {
        if (const int c = CompararTexto(cst, o.cst); c != 0) {
            return c < 0;
        }
        if (cfopNulo != o.cfopNulo) {
            return cfopNulo;
        }
        if (const int c = CompararTexto(cfop, o.cfop); c != 0) {
            return c < 0;
        }
        if (aliquotaNula != o.aliquotaNula) {
            return aliquotaNula;
        }
        return aliquota < o.aliquota;
    }
};

// The sums of an analytic row. A null line value adds nothing, as in the engine's sum; a
// group of null values only reads as 0 like a sum of zeros.
struct SomaC190 {
    Currency opr, bc, icms, bcSt, icmsSt, redBc, ipi;
};

QString Serie(int numero) {
    return QString::number(numero).rightJustified(3, QChar('0'));
}

int Flag(bool marcado) {
    return marcado ? 1 : 0;
}

// Two flags read from the database: both null, or the same text.
bool Igual(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) {
        return a.isNull() && b.isNull();
    }
    return a.toString() == b.toString();
}

// The tax code of a partial totaliser of a Z reduction; empty when it has no items.
QString CodigoTributacao(const QString& totalizador) {
    static const std::pair<const char*, const char*> tabela[] = {
        {"F1", "F"},       {"I1", "I"},       {"N1", "N"},       {"T0700", "0700"},
        {"T1200", "1200"}, {"T1800", "1800"}, {"T2500", "2500"},
    };
    for (const auto& [codigo, tributacao] : tabela) {
        if (totalizador == QLatin1String(codigo)) {
            return QString::fromLatin1(tributacao);
        }
    }
    return {};
}

}  // namespace

QString DigitosDocumento(const QString& texto) {
    QString r;
    for (const QChar c : texto) {
        if ((c >= QChar('0') && c <= QChar('9')) || (c >= QChar('A') && c <= QChar('Z'))) {
            r.append(c);
        }
    }
    return r;
}

QString SoDigitos(const QString& texto) {
    QString r;
    for (const QChar c : texto) {
        if (c >= QChar('0') && c <= QChar('9')) {
            r.append(c);
        }
    }
    return r;
}

void AplicarAjusteApuracao(ApuracaoIcms& a, const QString& codigo, Currency valor) {
    if (codigo.size() < 4) {
        return;
    }
    switch (codigo.at(3).unicode()) {
        case '0':
            a.totAjDebitos += valor;
            break;
        case '1':
            a.estornosCred += valor;
            break;
        case '2':
            a.totAjCreditos += valor;
            break;
        case '3':
            a.estornosDeb += valor;
            break;
        case '4':
            a.totDed += valor;
            break;
        case '5':
            a.debEsp += valor;
            break;
        default:
            break;
    }
}

void CalcularE110(const ApuracaoIcms& a, TRegistroE110& e) {
    e.VL_TOT_DEBITOS = a.totDebitos;
    e.VL_AJ_DEBITOS = a.ajDebitos;
    e.VL_TOT_AJ_DEBITOS = a.totAjDebitos;
    e.VL_ESTORNOS_CRED = a.estornosCred;
    e.VL_TOT_CREDITOS = a.totCreditos;
    e.VL_AJ_CREDITOS = a.ajCreditos;
    e.VL_TOT_AJ_CREDITOS = a.totAjCreditos;
    e.VL_ESTORNOS_DEB = a.estornosDeb;
    e.VL_SLD_CREDOR_ANT = a.sldCredorAnt;
    e.VL_TOT_DED = a.totDed;
    e.DEB_ESP = a.debEsp;
    const Currency saldo =
        a.totDebitos + a.ajDebitos + a.totAjDebitos + a.estornosCred -
        (a.totCreditos + a.ajCreditos + a.totAjCreditos + a.estornosDeb + a.sldCredorAnt);
    if (saldo >= Currency()) {
        e.VL_SLD_APURADO = saldo;
        e.VL_SLD_CREDOR_TRANSPORTAR = Currency();
    } else {
        e.VL_SLD_APURADO = Currency();
        e.VL_SLD_CREDOR_TRANSPORTAR = -saldo;
    }
    const Currency recolher = e.VL_SLD_APURADO - e.VL_TOT_DED;
    if (recolher >= Currency()) {
        e.VL_ICMS_RECOLHER = recolher;
    } else {
        e.VL_ICMS_RECOLHER = Currency();
        e.VL_SLD_CREDOR_TRANSPORTAR += -recolher;
    }
}

TGeracaoEfdIcmsIpi::TGeracaoEfdIcmsIpi(TdtmConexao& dm, TFxSPEDFiscal& fx) : dm_(dm), fx_(fx) {}

void TGeracaoEfdIcmsIpi::Geral(const QString& texto, int posicao) {
    if (cancelado_ && cancelado_()) {
        throw ECancelamentoEfd();
    }
    if (progressoGeral_) {
        progressoGeral_(texto, 5, posicao);
    }
}

void TGeracaoEfdIcmsIpi::Item(const QString& texto, int maximo, int posicao) {
    if (cancelado_ && cancelado_()) {
        throw ECancelamentoEfd();
    }
    if (!progressoItem_) {
        return;
    }
    // The window repaints at most every 100 ms; the last row of a list is always shown.
    if (!relogioIniciado_ || relogio_.elapsed() >= 100 || posicao == maximo) {
        relogio_.start();
        relogioIniciado_ = true;
        progressoItem_(texto, maximo, posicao);
    }
}

// --- preparation -----------------------------------------------------------------------------

void TGeracaoEfdIcmsIpi::AjustarProdutos() {
    try {
        dm_.GravarPreparacao([](Connection& c) {
            c.ExecSQL(
                QStringLiteral("update TBPRODUTO set PROD_ICMS = 0, PROD_BASEICMS = 0 "
                               "where PROD_BASEICMS > 0 and trim(PROD_IDCSTB) = '60'"));
            c.ExecSQL(
                QStringLiteral("update TBPRODUTO set PROD_BASEICMS = 100 "
                               "where PROD_ICMS > 0 and PROD_BASEICMS = 0"));
        });
    } catch (const EResultadoIndeterminadoEfd&) {
        throw;
    } catch (const std::exception&) {
        throw platform::base::EErro(kErroAjustes);
    }
}

void TGeracaoEfdIcmsIpi::MarcarNotasSpedFiscal(const OpcoesEfdIcmsIpi& o) {
    struct Marca {
        QVariant serie;
        QVariant nota;
        QVariant flag;
        QVariant atual;
        qint64 cfop = 0;
    };
    // The rows come note by note. A note ends with the flag of its highest CFOP; it is
    // written as soon as its rows end, and only when that flag differs from the note's own,
    // so a run over unchanged flags rewrites nothing and memory does not grow with the period.
    const auto marcar = [&](const QString& selecao, const QString& atualizacao, bool comSerie,
                            const QString& texto) {
        dm_.GravarPreparacao([&](Connection& c) {
            Query u(c);
            u.SetSQL(atualizacao);
            u.Prepare();
            std::optional<Marca> nota;
            const auto gravar = [&] {
                if (!nota || Igual(nota->flag, nota->atual)) {
                    return;
                }
                if (comSerie) {
                    u.SetParamValues({nota->flag, nota->serie, nota->nota});
                } else {
                    u.SetParamValues({nota->flag, nota->nota});
                }
                u.ExecSQL();
            };
            Query q(c);
            q.Open(selecao, {o.dataInicial, o.dataFinal});
            const int k = comSerie ? 1 : 0;
            for (int n = 1; !q.Eof(); q.Next(), ++n) {
                Item(texto, 0, n);
                const Marca m{comSerie ? q.Fields(0).Value() : QVariant(), q.Fields(k).Value(),
                              q.Fields(k + 2).Value(), q.Fields(k + 3).Value(),
                              q.Fields(k + 1).AsLargeInt()};
                if (!nota || nota->nota != m.nota || nota->serie != m.serie) {
                    gravar();
                    nota = m;
                } else if (m.cfop >= nota->cfop) {
                    nota->flag = m.flag;
                    nota->cfop = m.cfop;
                }
            }
            q.Close();
            gravar();
        });
    };
    // Read by note and CFOP, so a note whose lines carry CFOPs with different flags ends
    // with the flag of its highest CFOP at every run.
    if (o.saidas) {
        marcar(
            QStringLiteral("select i.NFSI_SERIE, i.NFSI_IDNFSAIDA, i.NFSI_IDCFOP, c.SPED_FISCAL, "
                           "n.NFS_SPEDFISCAL "
                           "from TBNFSAIDAITEM i join TBNFSAIDA n on n.NFS_SERIE = i.NFSI_SERIE "
                           "and n.NFS_IDNFSAIDA = i.NFSI_IDNFSAIDA "
                           "join TBCFOP c on c.CFOP_IDCFOP = i.NFSI_IDCFOP "
                           "where cast(n.NFS_DTEMISSAO as date) between ? and ? "
                           "group by i.NFSI_SERIE, i.NFSI_IDNFSAIDA, i.NFSI_IDCFOP, c.SPED_FISCAL, "
                           "n.NFS_SPEDFISCAL "
                           "order by i.NFSI_SERIE, i.NFSI_IDNFSAIDA, i.NFSI_IDCFOP"),
            QStringLiteral("update TBNFSAIDA set NFS_SPEDFISCAL = ? "
                           "where NFS_SERIE = ? and NFS_IDNFSAIDA = ?"),
            true, QStringLiteral("Selecionando registros de saida para geração..."));
    }
    // The entries' lines come note by note by walking the index on entry date and entry,
    // with no sort of the period's lines.
    if (o.entradas) {
        marcar(QStringLiteral("select i.NFEI_IDNFENTRADA, i.NFEI_IDCFOP, c.SPED_FISCAL, "
                              "n.NFE_SPEDFISCAL "
                              "from TBNFENTRADA n join TBNFENTRADAITEM i "
                              "on i.NFEI_IDNFENTRADA = n.NFE_IDNFENTRADA "
                              "join TBCFOP c on c.CFOP_IDCFOP = i.NFEI_IDCFOP "
                              "where n.NFE_DTENTRADA between ? and ? "
                              "plan join (n order IDX_TBNFENTRADA_ENTRADA_ID, "
                              "i index (FK_TBNFENTRADAITEM_NOTA), c index (PK_TBCFOP)) "
                              "order by n.NFE_DTENTRADA, n.NFE_IDNFENTRADA"),
               QStringLiteral("update TBNFENTRADA set NFE_SPEDFISCAL = ? "
                              "where NFE_IDNFENTRADA = ?"),
               false, QStringLiteral("Selecionando registros de entrada para geração..."));
    }
}

void TGeracaoEfdIcmsIpi::Ratear(TipoRateioCupom tipo, const OpcoesEfdIcmsIpi& o) {
    const bool acrescimo = tipo == TipoRateioCupom::Acrescimo;
    const int casas = acrescimo ? 2 : 3;
    const QString texto = acrescimo ? QStringLiteral("Rateando acréscimos...")
                                    : QStringLiteral("Rateando descontos...");
    const QList<CupomRateioEfd> cupons = dm_.CuponsParaRateio(tipo, o.dataInicial, o.dataFinal);
    QList<std::pair<ItemCupomEfd, Currency>> partes;
    const int total = static_cast<int>(cupons.size());
    for (int k = 0; k < total; ++k) {
        const CupomRateioEfd& cupom = cupons[k];
        if (!acrescimo) {
            Item(texto, total, k + 1);
        }
        // Items adding up to zero give no proportion: the coupon is left as it is.
        if (cupom.totalItens == Currency()) {
            continue;
        }
        const QList<ItemCupomEfd> itens = dm_.ItensParaRateio(cupom.idCupom);
        Currency soma;
        for (int i = 0; i < itens.size(); ++i) {
            if (acrescimo) {
                Item(texto, total, k + 1);
            }
            const double x = cupom.valor.ToDouble() / cupom.totalItens.ToDouble() *
                             itens[i].valorTotal.ToDouble();
            Currency parte =
                Currency::FromDoubleBankers(platform::fxutil::ArredondarAbnt(x, casas));
            soma += parte;
            if (i == itens.size() - 1 && cupom.valor != soma) {
                const Currency resto = cupom.valor - soma;
                soma += resto;
                parte += resto;
            }
            partes.append({itens[i], parte});
        }
    }
    if (!partes.isEmpty()) {
        dm_.GravarRateio(tipo, partes);
    }
}

void TGeracaoEfdIcmsIpi::RatearAcrescimos(const OpcoesEfdIcmsIpi& o) {
    Ratear(TipoRateioCupom::Acrescimo, o);
}

void TGeracaoEfdIcmsIpi::RatearDescontos(const OpcoesEfdIcmsIpi& o) {
    Ratear(TipoRateioCupom::Desconto, o);
}

void TGeracaoEfdIcmsIpi::PreencherInventarioSped(const OpcoesEfdIcmsIpi& o) {
    dm_.PrepararInventarioSped(o.idInventario);
}

void TGeracaoEfdIcmsIpi::Preparar(const OpcoesEfdIcmsIpi& o) {
    AjustarProdutos();
    MarcarNotasSpedFiscal(o);
    RatearAcrescimos(o);
    RatearDescontos(o);
}

// --- the run ---------------------------------------------------------------------------------

void TGeracaoEfdIcmsIpi::Gerar(const OpcoesEfdIcmsIpi& o) {
    o_ = o;
    erros_.clear();
    relogioIniciado_ = false;
    documentosNaPassada_ = 0;
    debitosNFCe_ = Currency();
    // A failed run's records never reach the next file.
    fx_.CancelaGeracao();
    try {
        fx_.SetDelimitador(QStringLiteral("|"));
        fx_.SetReplaceDelimitador(false);
        fx_.SetTrimString(true);
        fx_.SetCurMascara(QStringLiteral("#0.00"));
        fx_.SetOnError([this](const QString& m) { erros_.append(m); });
        const QFileInfo info(o.arquivo);
        fx_.SetPath(info.absolutePath());
        fx_.SetArquivo(o.arquivo);
        fx_.SetDT_INI(DateToTDateTime(o.dataInicial));
        fx_.SetDT_FIN(DateToTDateTime(o.dataFinal));
        PreencherInventarioSped(o);
        fx_.IniciaGeracao();
        dm_.IniciarLeituraGeracao();
        Bloco_0();
        Bloco_C();
        Bloco_D();
        Bloco_E();
        Bloco_H();
        Bloco_1();
        Geral(QStringLiteral("Gravando arquivo"), 4);
        fx_.SaveFileTXT();
        dm_.EncerrarLeituraGeracao();
    } catch (...) {
        dm_.EncerrarLeituraGeracao();
        fx_.CancelaGeracao();
        throw;
    }
    Geral(QStringLiteral("Finalizado com sucesso!"), 5);
}

void TGeracaoEfdIcmsIpi::Passada(int& documentos) {
    ++documentos;
    if (++documentosNaPassada_ >= documentosPorPassada_) {
        fx_.WriteBloco_C(false);
        documentosNaPassada_ = 0;
    }
}

// --- block 0 ---------------------------------------------------------------------------------

void TGeracaoEfdIcmsIpi::Bloco_0() {
    Geral(QStringLiteral("Processando Bloco 0"), 1);
    TBloco_0& b = fx_.Bloco_0();
    const auto versao = VersaoLeiauteDoPeriodo(DateToTDateTime(o_.dataFinal));
    {
        Query& q = dm_.Abrir(QStringLiteral("qrReg0000"));
        const Linha l(q);
        TRegistro0000& r = *b.Registro0000New();
        r.COD_VER = versao;
        if (!q.Eof()) {
            r.NOME = l.T("NOME");
            r.CNPJ = l.T("CNPJ");
            r.CPF.clear();
            r.UF = l.T("UF");
            r.IE = SoDigitos(l.S("IE"));
            r.COD_MUN = l.I("COD_MUN");
            r.SUFRAMA = l.T("SUFRAMA");
        }
        r.COD_FIN = o_.tipoEscrituracao == 1 ? raSubstituto : raOriginal;
        r.IND_PERFIL = o_.perfil == 1 ? pfPerfilB : o_.perfil == 2 ? pfPerfilC : pfPerfilA;
        r.IND_ATIV = o_.atividade == 1 ? atOutros : atIndustrial;
        q.Close();
    }
    b.Registro0001New()->IND_MOV = imComDados;
    {
        Query& q = dm_.Abrir(QStringLiteral("qrReg0100"));
        if (q.Eof()) {
            throw platform::base::EErro(
                QStringLiteral("Dados do contador não foram configurados!"));
        }
        const Linha l(q);
        TRegistro0100& r = *b.Registro0100New();
        r.NOME = l.T("NOME");
        r.CPF = l.T("CPF");
        r.CRC = l.T("CRC");
        r.CNPJ = DigitosDocumento(l.S("CNPJ"));
        r.CEP = SoDigitos(l.S("CEP"));
        r.ENDERECO = l.T("ENDERECO");
        r.NUM = l.T("NUM");
        r.COMPL.clear();
        r.BAIRRO = l.T("BAIRRO");
        r.FONE = l.T("FONE");
        r.FAX = l.T("FAX");
        r.EMAIL = l.T("EMAIL");
        r.COD_MUN = l.I("COD_MUN");
        q.Close();
    }
    {
        Query& q = dm_.Abrir(QStringLiteral("qrReg0005"));
        if (!q.Eof()) {
            const Linha l(q);
            TRegistro0005& r = *b.Registro0005New();
            r.FANTASIA = l.T("FANTASIA");
            r.CEP = l.T("CEP");
            r.ENDERECO = l.T("ENDE");
            r.NUM = l.T("NUM");
            r.COMPL = l.T("COMPL");
            r.BAIRRO = l.T("BAIRRO");
            r.FONE = l.T("FONE");
            r.FAX = l.T("FAX");
            r.EMAIL = l.T("EMAIL");
        }
        q.Close();
    }
    const QList<ParametroEfd> periodo{{QStringLiteral("DT_INICIAL"), o_.dataInicial},
                                      {QStringLiteral("DT_FINAL"), o_.dataFinal}};
    {
        QList<ParametroEfd> p = periodo;
        p << ParametroEfd{QStringLiteral("PAR_NFENTRADA"), Flag(o_.entradas)}
          << ParametroEfd{QStringLiteral("PAR_NFSAIDA"), Flag(o_.saidas)}
          << ParametroEfd{QStringLiteral("PAR_NFSAIDA_A1"), Flag(o_.saidasA1)}
          << ParametroEfd{QStringLiteral("PAR_CUPOM"), 0}
          << ParametroEfd{QStringLiteral("PAR_SAT"), 0}
          << ParametroEfd{QStringLiteral("PAR_NFCE"), 0}
          << ParametroEfd{QStringLiteral("PAR_CARTAO"), Flag(o_.cartao)};
        const int total = dm_.Contar(QStringLiteral("qrReg0150"), p);
        Query& q = dm_.Abrir(QStringLiteral("qrReg0150"), p);
        const Linha l(q);
        for (int n = 1; !q.Eof(); q.Next(), ++n) {
            Item(QStringLiteral("Participantes..."), total, n);
            TRegistro0150& r = *b.Registro0150New();
            r.COD_PART = l.T("COD_PART");
            r.NOME = l.T("NOME");
            r.COD_PAIS = QStringLiteral("1058");
            const QString documento = DigitosDocumento(l.S("CNPJOUCPF"));
            if (documento.size() > 13) {
                r.CNPJ = documento;
            } else {
                r.CPF = documento;
            }
            r.IE = SoDigitos(l.S("IE"));
            const QString tipo = l.T("TIPO");
            if (tipo != QLatin1String("F") &&
                l.T("IE").compare(QLatin1String("ISENTO"), Qt::CaseInsensitive) == 0) {
                r.IE = QStringLiteral(" ");
            } else if (tipo == QLatin1String("F") && l.T("PRODUTOR_RURAL") == QLatin1String("N")) {
                r.IE.clear();
            }
            r.COD_MUN = l.I("COD_MUN");
            r.SUFRAMA = l.T("SUFRAMA");
            r.ENDERECO = l.T("ENDERECO");
            r.NUM = l.T("NUM");
            r.COMPL = l.T("COMPL");
            r.BAIRRO = l.T("BAIRRO");
        }
        q.Close();
    }
    // The units and items are bounded by the products, not the documents: each list is read
    // once into memory, so that its progress knows the number of rows without reading the
    // list a second time to count it.
    const auto cancelar = [this] {
        if (cancelado_ && cancelado_()) {
            throw ECancelamentoEfd();
        }
    };
    const auto lerUnidades = [&](const QList<ParametroEfd>& parametros) {
        std::vector<TRegistro0190> lidas;
        Query& q = dm_.Abrir(QStringLiteral("qrReg0190"), parametros);
        const Linha l(q);
        for (; !q.Eof(); q.Next()) {
            cancelar();
            TRegistro0190& r = lidas.emplace_back();
            r.UNID = l.T("UNID");
            r.DESCR = l.T("DESCR");
        }
        q.Close();
        const int total = static_cast<int>(lidas.size());
        for (int n = 1; n <= total; ++n) {
            Item(QStringLiteral("Unidades..."), total, n);
            *b.Registro0190New() = std::move(lidas[static_cast<std::size_t>(n) - 1]);
        }
    };
    // The unit and item lists by profile: A and B name the document groups (A leaves the
    // ones it does not set null), C gives the dates alone.
    QList<ParametroEfd> p = periodo;
    if (o_.perfil != 2) {
        const bool a = o_.perfil != 1;
        p << ParametroEfd{QStringLiteral("PAR_NFENTRADA"), Flag(o_.entradas)};
        // 0190 reads the groups with both profiles; 0200 with profile A leaves the outgoing,
        // A1, SAT and NFC-e groups null and with profile B sets them to 0.
        const auto lista = [&](bool itens) {
            QList<ParametroEfd> r = p;
            const QVariant nulo;
            if (itens) {
                r << ParametroEfd{QStringLiteral("PAR_NFSAIDA"), a ? nulo : QVariant(0)}
                  << ParametroEfd{QStringLiteral("PAR_NFSAIDA_A1"), a ? nulo : QVariant(0)}
                  << ParametroEfd{QStringLiteral("PAR_CUPOM"),
                                  a ? QVariant(Flag(o_.cupomFiscal)) : QVariant(0)}
                  << ParametroEfd{QStringLiteral("PAR_SAT"), a ? nulo : QVariant(0)}
                  << ParametroEfd{QStringLiteral("PAR_NFCE"), a ? nulo : QVariant(0)};
            } else {
                r << ParametroEfd{QStringLiteral("PAR_NFSAIDA"), Flag(o_.saidas)}
                  << ParametroEfd{QStringLiteral("PAR_NFSAIDA_A1"), Flag(o_.saidasA1)}
                  << ParametroEfd{QStringLiteral("PAR_CUPOM"), Flag(o_.cupomFiscal)}
                  << ParametroEfd{QStringLiteral("PAR_SAT"), a ? nulo : QVariant(0)}
                  << ParametroEfd{QStringLiteral("PAR_NFCE"), a ? nulo : QVariant(0)};
            }
            return r;
        };
        lerUnidades(lista(false));
        p = lista(true);
    } else {
        lerUnidades(p);
    }
    std::vector<TRegistro0200> itens;
    {
        Query& q = dm_.Abrir(QStringLiteral("qrReg0200"), p);
        const Linha l(q);
        for (; !q.Eof(); q.Next()) {
            cancelar();
            TRegistro0200& r = itens.emplace_back();
            r.COD_ITEM = l.T("COD_ITEM");
            r.DESCR_ITEM = l.T("DESCR_ITEM");
            r.COD_BARRA = l.T("COD_BARRA");
            r.COD_ANT_ITEM = l.T("COD_ANT_ITEM");
            r.UNID_INV = l.T("UNID_INV");
            const int tipo = Inteiro(l.S("TIPO_ITEM"));
            if (tipo >= 0 && tipo <= 10) {
                r.TIPO_ITEM = static_cast<TFxTipoItem>(tipo);
            } else if (tipo == 99) {
                r.TIPO_ITEM = tiOutras;
            }
            r.COD_NCM = tipo < 7 ? SoDigitos(l.S("COD_NCM")) : QString();
            r.EX_IPI.clear();
            r.COD_GEN = l.T("COD_GEN");
            r.COD_LST = l.T("COD_LST");
            r.ALIQ_ICMS = l.V("ALIQ_ICMS");
        }
        q.Close();
    }
    const int total = static_cast<int>(itens.size());
    for (int n = 1; n <= total; ++n) {
        Item(QStringLiteral("Itens..."), total, n);
        *b.Registro0200New() = std::move(itens[static_cast<std::size_t>(n) - 1]);
    }
}

// --- block C ---------------------------------------------------------------------------------

void TGeracaoEfdIcmsIpi::Bloco_C() {
    Geral(QStringLiteral("Processando Bloco C"), 2);
    TBloco_C& c = fx_.Bloco_C();
    c.RegistroC001New()->IND_MOV = imComDados;
    int documentos = 0;
    if (o_.entradas || o_.saidas) {
        documentos += Bloco_C_NotasFiscais();
    }
    if (o_.saidasA1) {
        documentos += Bloco_C_NotasFiscaisA1();
    }
    if (o_.nfce) {
        documentos += Bloco_C_NFCe();
    }
    if (o_.cupomFiscal) {
        documentos += Bloco_C_ECF();
    }
    if (o_.cupomSat) {
        documentos += Bloco_C_SAT();
    }
    if (documentos == 0) {
        c.RegistroC001New()->IND_MOV = imSemDados;
    }
}

int TGeracaoEfdIcmsIpi::Bloco_C_NotasFiscais() {
    TBloco_C& c = fx_.Bloco_C();
    const QList<ParametroEfd> p{{QStringLiteral("DT_INICIAL"), o_.dataInicial},
                                {QStringLiteral("DT_FINAL"), o_.dataFinal},
                                {QStringLiteral("PAR_NFENTRADA"), Flag(o_.entradas)},
                                {QStringLiteral("PAR_NFSAIDA"), Flag(o_.saidas)}};
    const QList<ParametroEfd> periodo{{QStringLiteral("DT_INICIAL"), o_.dataInicial},
                                      {QStringLiteral("DT_FINAL"), o_.dataFinal}};
    const int total = dm_.Contar(QStringLiteral("qrRegC100"), p);
    Query& q = dm_.Abrir(QStringLiteral("qrRegC100"), p);
    const Linha l(q);
    // The lines of the suppliers' notes and the analytic rows of the company's notes of the
    // whole period are read beside the notes, in the notes' order: each note takes the rows
    // at the head of the reading that carry its key. One reading of the period costs far
    // less than one procedure call per note. A supplier's note's C170 and C190 are both
    // made from its lines.
    Query* itens = o_.entradas ? &dm_.Abrir(QStringLiteral("qrRegC170Periodo"), periodo) : nullptr;
    std::optional<Linha> linhaItem;
    if (itens != nullptr) {
        linhaItem.emplace(*itens);
    }
    Query* analiticos =
        o_.saidas ? &dm_.Abrir(QStringLiteral("qrRegC190Periodo"), periodo) : nullptr;
    std::optional<Linha> linhaAnalitico;
    if (analiticos != nullptr) {
        linhaAnalitico.emplace(*analiticos);
    }
    // Items only with profiles A and B.
    const bool listarItens = o_.perfil != 2;

    // The texts of a line that the engine makes from its product, unit and ICMS situation,
    // asked once per distinct value (they are bounded by the products, not the documents).
    struct Textos {
        QString descricao, unidade, cst;
    };
    QHash<QString, Textos> textos;
    const auto textosDaLinha = [&](const Linha& li) -> const Textos& {
        const auto texto = [&](const char* campo) {
            return li.Nulo(campo) ? QStringLiteral("\x01") : li.S(campo);
        };
        const QString chave = texto("NFEI_IDPRODUTO") + QChar(0) + texto("NFEI_IDUNIDADE") +
                              QChar(0) + texto("NFEI_IDCSTA") + QChar(0) + texto("NFEI_IDCSTB");
        auto achado = textos.constFind(chave);
        if (achado == textos.cend()) {
            const auto valor = [&](const char* campo) { return li.Valor(campo); };
            Query& t = dm_.Abrir(QStringLiteral("qrTextosC170"),
                                 {{QStringLiteral("ID_PRODUTO"), valor("NFEI_IDPRODUTO")},
                                  {QStringLiteral("UNIDADE"), valor("NFEI_IDUNIDADE")},
                                  {QStringLiteral("CSTA"), valor("NFEI_IDCSTA")},
                                  {QStringLiteral("CSTB"), valor("NFEI_IDCSTB")}});
            const Linha lt(t);
            achado = textos.insert(chave, {lt.T("DESCR_COMPL"), lt.T("UNID"), lt.S("CST_ICMS")});
            t.Close();
        }
        return *achado;
    };
    // A CFOP as the engine's cast to a text of four characters writes it.
    const auto textoCfop = [](const Linha& li, int nota) {
        const QString cfop = li.S("NFEI_IDCFOP");
        if (cfop.size() > 4) {
            throw platform::base::EErro(
                QStringLiteral("O CFOP %1 de um item da nota de entrada %2 não é válido.")
                    .arg(cfop)
                    .arg(nota));
        }
        return cfop;
    };

    struct LinhaNota {
        int numero = 0;
        TRegistroC170 c170;
    };
    std::vector<LinhaNota> linhasNota;
    std::map<ChaveC190, SomaC190> analiticoNota;

    int documentos = 0;
    for (int n = 1; !q.Eof(); q.Next(), ++n) {
        Item(QStringLiteral("Nota Fiscal..."), total, n);
        TRegistroC100& r = *c.RegistroC100New();
        const QString operacao = l.T("IND_OPER");
        if (operacao == QLatin1String("0")) {
            r.IND_OPER = tpEntradaAquisicao;
            r.IND_EMIT = edTerceiros;
        } else if (operacao == QLatin1String("1")) {
            r.IND_OPER = tpSaidaPrestacao;
            r.IND_EMIT = edEmissaoPropria;
        }
        r.COD_MOD = l.T("COD_MOD");
        r.CHV_NFE = l.T("CHV_NFE");
        const bool regular = l.T("COD_SIT") == QLatin1String("00");
        const int serie = InteiroOuZero(l.T("IDSERIE"));
        if (!regular) {
            r.COD_SIT = sdCancelado;
        } else {
            r.COD_SIT = serie >= 890 && serie <= 899 ? sdRegimeEspecNEsp : sdRegular;
            r.COD_PART = l.T("COD_PART");
            r.VL_DOC = l.M("VL_DOC");
            r.VL_DESC = l.M("VL_DESC");
            r.VL_ABAT_NT = l.M("VL_ABAT_NT");
            r.VL_MERC = l.M("VL_MERC");
            r.VL_FRT = l.M("VL_FRT");
            r.VL_SEG = l.M("VL_SEG");
            r.VL_OUT_DA = l.M("VL_OUT_DA");
            r.VL_BC_ICMS = l.M("VL_BC_ICMS");
            r.VL_ICMS = l.M("VL_ICMS");
            r.VL_PIS = l.M("VL_PIS");
            r.VL_COFINS = l.M("VL_COFINS");
            r.VL_PIS_ST = l.M("VL_PIS_ST");
            r.VL_COFINS_ST = l.M("VL_COFINS_ST");
            r.IND_PGTO = tpOutros;
            r.IND_FRT = tfSemCobrancaFrete;
            if (o_.aproveitarIcmsSt) {
                r.VL_BC_ICMS_ST = l.M("VL_BC_ICMS_ST");
                r.VL_ICMS_ST = l.M("VL_ICMS_ST");
            }
            if (o_.aproveitarIpi) {
                r.VL_IPI = l.M("VL_IPI");
            }
        }
        r.SER = Serie(serie);
        r.NUM_DOC = l.T("NUM_DOC");
        r.DT_DOC = l.D("DT_DOC");
        r.DT_E_S = l.D("DT_E_S");
        const int id = l.I("ID");
        const int op = Inteiro(l.S("IND_OPER"));
        if (itens != nullptr && operacao == QLatin1String("0")) {
            // The note's lines, in item order, as C170 lists them; their sums by CST, CFOP
            // and rate are its C190, each line's value in two decimals as SP_SPED_FISCAL_REG_C190
            // gives it.
            Query& i = *itens;
            const Linha& li = *linhaItem;
            const bool listar = listarItens && regular && l.T("IND_EMIT") == QLatin1String("1");
            linhasNota.clear();
            analiticoNota.clear();
            for (int k = 1; !i.Eof() && li.I("ID_NF") == id; i.Next(), ++k) {
                const Textos& t = textosDaLinha(li);
                const Currency total = li.M("NFEI_VLRTOTAL");
                const Currency desconto = li.M("NFEI_VLRDESCONTO");
                const Currency baseIcms = li.M("NFEI_ICMS_VBC");
                if (regular) {
                    ChaveC190 chave{t.cst, li.Nulo("NFEI_IDCFOP"), textoCfop(li, id),
                                    li.Nulo("NFEI_VLRALIQUOTA"), Duas(li.M("NFEI_VLRALIQUOTA"))};
                    SomaC190& soma = analiticoNota[chave];
                    if (!li.Nulo("NFEI_VLRTOTAL") && !li.Nulo("NFEI_VLRDESCONTO") &&
                        !li.Nulo("NFEI_VLRICMSST") && !li.Nulo("NFEI_VLRIPI")) {
                        soma.opr +=
                            Duas(total - desconto + li.M("NFEI_VLRICMSST") + li.M("NFEI_VLRIPI"));
                    }
                    soma.bc += Duas(baseIcms);
                    soma.icms += Duas(li.M("NFEI_ICMS_VICMS"));
                    soma.bcSt += Duas(li.M("NFEI_VLRBASEICMSST"));
                    soma.icmsSt += Duas(li.M("NFEI_VLRICMSST"));
                    const Currency base =
                        li.Nulo("NFEI_BASEICMS") ? Currency::FromInt(100) : li.M("NFEI_BASEICMS");
                    if (base < Currency::FromInt(100) && !li.Nulo("NFEI_ICMS_VBC") &&
                        baseIcms > Currency() && !li.Nulo("NFEI_VLRTOTAL") &&
                        !li.Nulo("NFEI_VLRDESCONTO")) {
                        soma.redBc += Duas(total - desconto - baseIcms);
                    }
                    soma.ipi += Duas(li.M("NFEI_VLRIPI"));
                }
                if (listar) {
                    Item(QStringLiteral("Itens da NF..."), 0, k);
                    LinhaNota& ln = linhasNota.emplace_back();
                    ln.numero = li.I("NFEI_IDNFENTRADAITEM");
                    TRegistroC170& it = ln.c170;
                    it.NUM_ITEM = li.S("NFEI_IDNFENTRADAITEM");
                    it.COD_ITEM = li.S("NFEI_IDPRODUTO");
                    it.DESCR_COMPL = t.descricao;
                    it.QTD = li.F("NFEI_QUANTDIGITADA");
                    it.UNID = t.unidade;
                    it.VL_ITEM = Duas(total);
                    it.VL_DESC = Duas(desconto);
                    it.IND_MOV = mfSim;
                    it.CST_ICMS = t.cst;
                    it.CFOP = textoCfop(li, id);
                    it.COD_NAT.clear();
                    it.VL_BC_ICMS = Duas(baseIcms);
                    it.ALIQ_ICMS = Duas(li.M("NFEI_VLRALIQUOTA"));
                    it.VL_ICMS = Duas(li.M("NFEI_ICMS_VICMS"));
                    if (o_.aproveitarIcmsSt) {
                        it.VL_BC_ICMS_ST = Duas(li.M("NFEI_VLRBASEICMSST"));
                        it.ALIQ_ST = Duas(li.M("NFEI_ICMSST_PICMSST"));
                        it.VL_ICMS_ST = Duas(li.M("NFEI_VLRICMSST"));
                    }
                    it.IND_APUR = iaMensal;
                    it.CST_IPI.clear();
                    it.COD_ENQ.clear();
                    if (o_.aproveitarIpi) {
                        it.VL_BC_IPI = Currency();
                        it.ALIQ_IPI = Currency();
                        it.VL_IPI = Duas(li.M("NFEI_VLRIPI"));
                    }
                    it.CST_PIS = AparaBrancos(li.S("NFEI_PIS_CST"));
                    it.VL_BC_PIS = Duas(li.M("NFEI_PIS_BC"));
                    it.ALIQ_PIS_PERC = li.M("NFEI_PIS_ALIQUOTA");
                    it.QUANT_BC_PIS = 0;
                    it.ALIQ_PIS_R = 0;
                    it.VL_PIS = Duas(li.M("NFEI_PIS_VALOR"));
                    it.CST_COFINS = AparaBrancos(li.S("NFEI_COFINS_CST"));
                    it.VL_BC_COFINS = Duas(li.M("NFEI_COFINS_BC"));
                    it.ALIQ_COFINS_PERC = li.M("NFEI_COFINS_ALIQUOTA");
                    it.QUANT_BC_COFINS = 0;
                    it.ALIQ_COFINS_R = 0;
                    it.VL_COFINS = Duas(li.M("NFEI_COFINS_VALOR"));
                    it.COD_CTA.clear();
                }
            }
            std::sort(linhasNota.begin(), linhasNota.end(),
                      [](const LinhaNota& a, const LinhaNota& b) { return a.numero < b.numero; });
            for (LinhaNota& ln : linhasNota) {
                *c.RegistroC170New() = std::move(ln.c170);
            }
            for (const auto& [chave, soma] : analiticoNota) {
                TRegistroC190& r190 = *c.RegistroC190New();
                r190.CST_ICMS = chave.cst;
                r190.CFOP = chave.cfop;
                r190.ALIQ_ICMS = chave.aliquota;
                r190.VL_OPR = soma.opr;
                r190.VL_BC_ICMS = soma.bc;
                r190.VL_ICMS = soma.icms;
                r190.VL_RED_BC = soma.redBc;
                r190.COD_OBS.clear();
                if (o_.aproveitarIcmsSt) {
                    r190.VL_BC_ICMS_ST = soma.bcSt;
                    r190.VL_ICMS_ST = soma.icmsSt;
                }
                if (o_.aproveitarIpi) {
                    r190.VL_IPI = soma.ipi;
                }
            }
        } else if (analiticos != nullptr && (op == 1 || op == 2)) {
            // The company's notes: the analytic rows by series and number.
            Query& a = *analiticos;
            const Linha& la = *linhaAnalitico;
            const auto daNota = [&] {
                return !a.Eof() && la.T("IND_OPER") == operacao && la.I("ID_NF") == id &&
                       la.I("SERIE") == serie;
            };
            for (; daNota(); a.Next()) {
                if (regular) {
                    TRegistroC190& r190 = *c.RegistroC190New();
                    r190.CST_ICMS = la.S("CST_ICMS");
                    r190.CFOP = la.S("CFOP");
                    r190.ALIQ_ICMS = la.M("ALIQ_ICMS");
                    r190.VL_OPR = la.M("VL_OPR");
                    r190.VL_BC_ICMS = la.M("VL_BC_ICMS");
                    r190.VL_ICMS = la.M("VL_ICMS");
                    r190.VL_RED_BC = la.M("VL_RED_BC");
                    r190.COD_OBS.clear();
                    if (o_.aproveitarIcmsSt) {
                        r190.VL_BC_ICMS_ST = la.M("VL_BC_ICMS_ST");
                        r190.VL_ICMS_ST = la.M("VL_ICMS_ST");
                    }
                    if (o_.aproveitarIpi) {
                        r190.VL_IPI = la.M("VL_IPI");
                    }
                }
            }
        }
        Passada(documentos);
    }
    q.Close();
    if (itens != nullptr) {
        itens->Close();
    }
    if (analiticos != nullptr) {
        analiticos->Close();
    }
    return documentos;
}

int TGeracaoEfdIcmsIpi::Bloco_C_NotasFiscaisA1() {
    // The "Saidas A1" notes: no table of this database holds them, so their procedure is
    // not opened and the group adds no document.
    return 0;
}

int TGeracaoEfdIcmsIpi::Bloco_C_NFCe() {
    TBloco_C& c = fx_.Bloco_C();
    const QList<ParametroEfd> p{{QStringLiteral("DT_INICIAL"), o_.dataInicial},
                                {QStringLiteral("DT_FINAL"), o_.dataFinal}};
    int total = 0;
    QVariant idMinimo, idMaximo;
    {
        Query& q = dm_.Abrir(QStringLiteral("qryNFCePeriodo"), p);
        total = q.Eof() ? 0 : q.Fields(0).AsInteger();
        idMinimo = q.Fields(1).Value();
        idMaximo = q.Fields(2).Value();
        q.Close();
    }
    if (total == 0) {
        return 0;
    }
    QList<ParametroEfd> faixa = p;
    faixa << ParametroEfd{QStringLiteral("ID_MIN"), idMinimo}
          << ParametroEfd{QStringLiteral("ID_MAX"), idMaximo};
    // The coupons as SP_SPED_FISCAL_REG_C100_NFCE lists them, by id, and beside them the
    // lines of the regular ones in the same order: each coupon takes the lines at the head of
    // the reading that carry its id. A coupon's totals (C100) and its sums by CST, CFOP and
    // rate (C190) are made from its lines as SP_SPED_FISCAL_ITENS_CUPOM computes them, in one
    // reading of the period instead of a procedure call per coupon and an engine sort.
    Query& q = dm_.Abrir(QStringLiteral("qryRegC100_NFCEPeriodo"), faixa);
    const Linha l(q);
    Query& a = dm_.Abrir(QStringLiteral("qryItensNFCePeriodo"), faixa);
    const Linha la(a);

    // What a line takes from its product, asked once per product.
    struct Produto {
        QString cst;
        Currency aliquota;
        bool tributado = false;
        Currency base;
    };
    QHash<qint64, Produto> produtos;
    const qint64 semProduto = std::numeric_limits<qint64>::min();
    const auto produtoDaLinha = [&]() -> const Produto& {
        const bool nulo = la.Nulo("CFI_IDPRODUTO");
        const qint64 id = nulo ? semProduto : la.Campo("CFI_IDPRODUTO").AsLargeInt();
        auto achado = produtos.constFind(id);
        if (achado == produtos.cend()) {
            Query& pr = dm_.Abrir(QStringLiteral("qryProdutoNFCe"),
                                  {{QStringLiteral("ID_PRODUTO"),
                                    nulo ? QVariant() : QVariant(static_cast<qint64>(id))}});
            const Linha lp(pr);
            achado =
                produtos.insert(id, {lp.S("CST_ICMS"), lp.M("ALIQ_ICMS"),
                                     lp.T("TRIBUTADO") == QLatin1String("S"), lp.M("BASE_PERC")});
            pr.Close();
        }
        return *achado;
    };

    std::map<ChaveC190, SomaC190> analitico;
    int documentos = 0;
    for (int n = 1; !q.Eof(); q.Next(), ++n) {
        Item(QStringLiteral("NFCe..."), total, n);
        TRegistroC100& r = *c.RegistroC100New();
        r.IND_OPER = tpSaidaPrestacao;
        r.IND_EMIT = edEmissaoPropria;
        r.COD_MOD = QStringLiteral("65");
        r.CHV_NFE = l.T("CHV_NFCE");
        r.NUM_DOC = l.T("NUM_DOC");
        r.SER = Serie(Inteiro(l.S("SER_NFCE")));
        const bool regular = l.T("COD_SIT") == QLatin1String("00");
        if (!regular) {
            r.COD_SIT = sdCancelado;
        } else {
            r.COD_SIT = sdRegular;
            r.IND_PGTO = tpOutros;
            r.IND_FRT = tfSemCobrancaFrete;
            r.DT_DOC = l.D("DT_DOC");
            r.DT_E_S = r.DT_DOC;
            // The coupon's totals: a null line value makes its total null (0 in the file),
            // as the procedure's running sums do; the analytic sums skip it.
            ValorNulo doc, desconto, mercadoria, baseIcms, icms;
            const auto somar = [](ValorNulo& total, const ValorNulo& v) {
                total.nulo = total.nulo || v.nulo;
                if (!total.nulo) {
                    total.valor += v.valor;
                }
            };
            analitico.clear();
            Currency icmsLinhas;
            const int id = l.I("ID_CPFISCAL");
            for (; !a.Eof() && la.I("ID_CPFISCAL") == id; a.Next()) {
                const Produto& pr = produtoDaLinha();
                const auto doisDigitos = [&](std::initializer_list<const char*> campos) {
                    Currency soma;
                    for (const char* campo : campos) {
                        soma += la.M(campo);
                    }
                    return Duas(soma);
                };
                ValorNulo merc{Duas(la.M("CFI_VLRTOTAL")), la.Nulo("CFI_VLRTOTAL")};
                const ValorNulo desc{doisDigitos({"CFI_VLRDESCONTO", "CFI_VLRDESCONTO_RATEIO"})};
                const ValorNulo acr{doisDigitos({"CFI_VLRACRESCIMO", "CFI_VLRACRESCIMO_RATEIO"})};
                ValorNulo opr{merc.valor - desc.valor + acr.valor, merc.nulo};
                // The base: the value times the base share (six decimals, truncated) over
                // 100; the ICMS: the base times the rate (four decimals, truncated) over 100.
                ValorNulo bc;
                if (pr.tributado) {
                    bc.nulo = opr.nulo;
                    if (!bc.nulo) {
                        const std::int64_t seis =
                            DivideTowardZero((opr.valor.Raw() / 100) * pr.base.Raw(), 100);
                        bc.valor = Currency::FromRaw(DivideHalfAwayFromZero(seis, 10000) * 100);
                    }
                }
                ValorNulo vi{Currency(), bc.nulo};
                if (!vi.nulo) {
                    const std::int64_t quatro =
                        DivideTowardZero((bc.valor.Raw() / 100) * (pr.aliquota.Raw() / 100), 100);
                    vi.valor = Currency::FromRaw(DivideHalfAwayFromZero(quatro, 100) * 100);
                }
                somar(doc, opr);
                somar(desconto, desc);
                somar(mercadoria, merc);
                somar(baseIcms, bc);
                somar(icms, vi);
                icmsLinhas += vi.nulo ? Currency() : vi.valor;
                const QString cfop = la.Nulo("CFOP") ? QStringLiteral("5102") : la.S("CFOP");
                SomaC190& soma = analitico[ChaveC190{pr.cst, false, cfop, false, pr.aliquota}];
                soma.opr += opr.nulo ? Currency() : opr.valor;
                soma.bc += bc.nulo ? Currency() : bc.valor;
                soma.icms += vi.nulo ? Currency() : vi.valor;
                if (!bc.nulo && !opr.nulo && bc.valor > Currency() && bc.valor < opr.valor) {
                    soma.redBc += opr.valor - bc.valor;
                }
            }
            // The assessment's debits (E110) count the coupons marked not cancelled.
            if (l.Nulo("CUF_CANCELADO") || l.S("CUF_CANCELADO") == QLatin1String("N")) {
                debitosNFCe_ += icmsLinhas;
            }
            r.VL_DOC = doc.nulo ? Currency() : doc.valor;
            r.VL_DESC = desconto.nulo ? Currency() : desconto.valor;
            r.VL_MERC = mercadoria.nulo ? Currency() : mercadoria.valor;
            r.VL_BC_ICMS = baseIcms.nulo ? Currency() : baseIcms.valor;
            r.VL_ICMS = icms.nulo ? Currency() : icms.valor;
            for (const auto& [chave, soma] : analitico) {
                TRegistroC190& r190 = *c.RegistroC190New();
                r190.CST_ICMS = chave.cst;
                r190.CFOP = chave.cfop;
                r190.ALIQ_ICMS = chave.aliquota;
                r190.VL_OPR = soma.opr;
                r190.VL_BC_ICMS = soma.bc;
                r190.VL_ICMS = soma.icms;
                r190.VL_BC_ICMS_ST = Currency();
                r190.VL_ICMS_ST = Currency();
                r190.VL_RED_BC = soma.redBc;
                r190.VL_IPI = Currency();
                r190.COD_OBS.clear();
            }
        }
        Passada(documentos);
    }
    q.Close();
    a.Close();
    return documentos;
}

int TGeracaoEfdIcmsIpi::Bloco_C_ECF() {
    TBloco_C& c = fx_.Bloco_C();
    Query& q = dm_.Abrir(QStringLiteral("qrRegC400"), {{QStringLiteral("DATAINI"), o_.dataInicial},
                                                       {QStringLiteral("DATAFIM"), o_.dataFinal}});
    const Linha l(q);
    int documentos = 0;
    for (; !q.Eof(); q.Next()) {
        TRegistroC400& r = *c.RegistroC400New();
        r.COD_MOD = l.S("COD_MOD");
        r.ECF_MOD = l.S("ECF_MOD");
        r.ECF_FAB = l.S("ECF_FAB");
        r.ECF_CX = l.S("ECF_CX");
        const int ecf = l.I("ECF_CX");
        const QList<ParametroEfd> p{{QStringLiteral("IDECF"), ecf},
                                    {QStringLiteral("DATAINI"), o_.dataInicial},
                                    {QStringLiteral("DATAFIM"), o_.dataFinal}};
        const int dias = dm_.Contar(QStringLiteral("qrRegC405"), p);
        Query& z = dm_.Abrir(QStringLiteral("qrRegC405"), p);
        const Linha lz(z);
        for (int n = 1; !z.Eof(); z.Next(), ++n) {
            const QDate dia = z.FieldByName(QStringLiteral("DT_DOC")).AsDate();
            const QString textoDia = dia.toString(QStringLiteral("dd/MM/yyyy"));
            Item(QStringLiteral("Movimento ECF ") + textoDia, dias, n);
            TRegistroC405& r405 = *c.RegistroC405New();
            r405.DT_DOC = lz.D("DT_DOC");
            r405.CRO = lz.I("CRO");
            r405.CRZ = lz.I("CRZ");
            r405.NUM_COO_FIN = lz.I("NUM_COO_FIN");
            r405.GT_FIN = lz.M("GT_FIN");
            r405.VL_BRT = lz.M("VL_BRT");
            Query& t = dm_.Abrir(QStringLiteral("qrRegC420"),
                                 {{QStringLiteral("ID_REDUCAO"), lz.I("ID_REDUCAO")}});
            const Linha lt(t);
            // The totalisers are read first: their items open other queries.
            struct Totalizador {
                QString codigo;
                Currency valor;
                QString descricao;
            };
            std::vector<Totalizador> totais;
            for (; !t.Eof(); t.Next()) {
                totais.push_back({lt.T("COD_TOT_PAR"), lt.M("VLR_ACUM_TOT"), lt.S("DESCR_NR_TOT")});
            }
            t.Close();
            for (const Totalizador& tot : totais) {
                TRegistroC420& r420 = *c.RegistroC420New();
                r420.COD_TOT_PAR = tot.codigo;
                r420.VLR_ACUM_TOT = tot.valor;
                r420.DESCR_NR_TOT = tot.descricao;
                if (tot.codigo.startsWith(QChar('T'))) {
                    r420.NR_TOT = InteiroOuZero(tot.codigo.mid(1, 2));
                }
                Bloco_C_ItensTotalizador(ecf, CodigoTributacao(tot.codigo), dia);
            }
            if (o_.perfil == 0) {
                Bloco_C_CuponsECF(ecf, dia, textoDia, n, dias);
            }
        }
        z.Close();
        Passada(documentos);
    }
    q.Close();
    return documentos;
}

void TGeracaoEfdIcmsIpi::Bloco_C_ItensTotalizador(int ecf, const QString& codigo,
                                                  const QDate& dia) {
    if (codigo.isEmpty()) {
        return;
    }
    TBloco_C& c = fx_.Bloco_C();
    Query& q = dm_.Abrir(QStringLiteral("qrRegC425"), {{QStringLiteral("ID_ECF"), ecf},
                                                       {QStringLiteral("ID_TRIB"), codigo},
                                                       {QStringLiteral("DT_INICIAL"), dia},
                                                       {QStringLiteral("DT_FINAL"), dia}});
    const Linha l(q);
    for (; !q.Eof(); q.Next()) {
        TRegistroC425& r = *c.RegistroC425New();
        r.COD_ITEM = l.S("COD_ITEM");
        r.QTD = l.F("QTD");
        r.UNID = l.T("UNID");
        r.VL_ITEM = l.M("VL_ITEM");
        r.VL_PIS = l.M("VL_PIS");
        r.VL_COFINS = l.M("VL_COFINS");
    }
    q.Close();
    Bloco_C_AnaliticoECF(ecf, codigo, dia);
}

void TGeracaoEfdIcmsIpi::Bloco_C_AnaliticoECF(int ecf, const QString& codigo, const QDate& dia) {
    if (codigo.isEmpty()) {
        return;
    }
    TBloco_C& c = fx_.Bloco_C();
    Query& q = dm_.Abrir(QStringLiteral("qrRegC490"), {{QStringLiteral("ID_ECF"), ecf},
                                                       {QStringLiteral("ID_TRIBUTACAO"), codigo},
                                                       {QStringLiteral("DT_INICIAL"), dia},
                                                       {QStringLiteral("DT_FINAL"), dia}});
    const Linha l(q);
    for (; !q.Eof(); q.Next()) {
        TRegistroC490& r = *c.RegistroC490New();
        r.CST_ICMS = l.T("CST_ICMS");
        r.VL_OPR = l.M("VL_OPR");
        r.VL_BC_ICMS = r.VL_OPR;
        r.CFOP = l.S("CFOP");
        r.COD_OBS.clear();
        const QString tipo = l.T("ICMS_TIPO");
        int aliquota = -1;
        if (tipo == QLatin1String("0700")) {
            aliquota = 7;
        } else if (tipo == QLatin1String("1200")) {
            aliquota = 12;
        } else if (tipo == QLatin1String("1800")) {
            aliquota = 18;
        } else if (tipo == QLatin1String("2500")) {
            aliquota = 25;
        } else if (tipo == QLatin1String("F") || tipo == QLatin1String("I") ||
                   tipo == QLatin1String("N")) {
            aliquota = 0;
        } else {
            throw platform::base::EErro(
                QStringLiteral("CST não esperado para tratamento, favor contactar suporte!"));
        }
        r.ALIQ_ICMS = Currency::FromInt(aliquota);
        if (aliquota == 0) {
            r.VL_BC_ICMS = Currency();
            r.VL_ICMS = Currency();
        } else {
            r.VL_ICMS = (r.VL_OPR * aliquota / 100).RoundAbnt5891(3);
        }
    }
    q.Close();
}

void TGeracaoEfdIcmsIpi::Bloco_C_CuponsECF(int ecf, const QDate& dia, const QString& textoDia,
                                           int posicao, int total) {
    TBloco_C& c = fx_.Bloco_C();
    Query& q = dm_.Abrir(QStringLiteral("qrRegC460"), {{QStringLiteral("IDECF"), ecf},
                                                       {QStringLiteral("DATAINI"), dia},
                                                       {QStringLiteral("DATAFIM"), dia}});
    const Linha l(q);
    for (; !q.Eof(); q.Next()) {
        TRegistroC460& r = *c.RegistroC460New();
        r.COD_MOD = l.T("COD_MOD");
        const int situacao = Inteiro(l.S("COD_SIT"));
        if (situacao >= 0 && situacao <= sdRegimeEspecNEsp) {
            r.COD_SIT = static_cast<TFxCodSit>(situacao);
        }
        r.NUM_DOC = l.T("NUM_DOC");
        if (situacao == 0) {
            r.DT_DOC = l.D("DT_DOC");
            r.VL_DOC = l.M("VL_DOC");
            r.VL_PIS = l.M("VL_PIS");
            r.VL_COFINS = l.M("VL_COFINS");
            r.CPF_CNPJ = l.T("CPF_CNPJ");
            r.NOM_ADQ = l.T("NOM_ADQ");
        }
        Item(QStringLiteral("Movimento ECF ") + textoDia + QStringLiteral(", Cupom Fiscal Nu: ") +
                 r.NUM_DOC,
             total, posicao);
        Query& i = dm_.Abrir(
            QStringLiteral("qrRegC470"),
            {{QStringLiteral("IDECF"), ecf}, {QStringLiteral("NUM_DOC"), Inteiro(r.NUM_DOC)}});
        const Linha li(i);
        for (; !i.Eof(); i.Next()) {
            TRegistroC470& it = *c.registroC470New();
            it.COD_ITEM = li.T("COD_ITEM");
            it.QTD = li.F("QTD");
            it.QTD_CANC = li.F("QTD_CANC");
            it.UNID = li.T("UNID");
            it.VL_ITEM = li.M("VL_ITEM");
            it.CST_ICMS = li.T("CST_ICMS");
            it.CFOP = li.T("CFOP");
            it.ALIQ_ICMS = li.M("ALIQ_ICMS");
            it.VL_PIS = li.M("VL_PIS");
            it.VL_COFINS = li.M("VL_COFINS");
        }
        i.Close();
    }
    q.Close();
}

int TGeracaoEfdIcmsIpi::Bloco_C_SAT() {
    TBloco_C& c = fx_.Bloco_C();
    const QList<ParametroEfd> p{{QStringLiteral("DT_INICIAL"), o_.dataInicial},
                                {QStringLiteral("DT_FINAL"), o_.dataFinal}};
    int documentos = 0;
    {
        Query& q = dm_.Abrir(QStringLiteral("qrRegC800"), p);
        const Linha l(q);
        for (; !q.Eof(); q.Next()) {
            Item(QStringLiteral("CF-e SAT..."), 0, documentos + 1);
            TRegistroC800& r = *c.RegistroC800New();
            r.COD_MOD = l.S("COD_MOD");
            r.CHV_CFE = l.S("CHV_CFE");
            r.COD_SIT = sdRegular;
            r.NUM_CFE = l.S("NUM_CFE");
            r.DT_DOC = l.D("DT_DOC");
            r.VL_CFE = l.M("VL_CFE");
            r.VL_PIS = l.V("VL_PIS");
            r.VL_COFINS = l.V("VL_COFINS");
            r.CNPJ_CPF = l.S("CNPJ_CPF");
            r.NR_SAT = l.S("NR_SAT");
            r.VL_DESC = l.M("VL_DESC");
            r.VL_MERC = l.M("VL_MERC");
            r.VL_OUT_DA = l.M("VL_OUT_DA");
            r.VL_ICMS = l.M("VL_ICMS");
            r.VL_PIS_ST = l.V("VL_PIS_ST");
            r.VL_COFINS_ST = l.V("VL_COFINS_ST");
            Query& a = dm_.Abrir(QStringLiteral("qrRegC850"),
                                 {{QStringLiteral("ID_CPFISCAL"),
                                   q.FieldByName(QStringLiteral("ID_CPFISCAL")).AsLargeInt()}});
            const Linha la(a);
            for (; !a.Eof(); a.Next()) {
                TRegistroC850& r850 = *c.RegistroC850New();
                r850.CST_ICMS = la.S("CST_ICMS").rightJustified(3, QChar('0'));
                r850.CFOP = la.S("CFOP");
                r850.ALIQ_ICMS = la.M("ALIQ_ICMS");
                r850.VL_OPR = la.M("VL_OPR");
                r850.VL_BC_ICMS = la.M("VL_BC_ICMS");
                r850.VL_ICMS = la.M("VL_ICMS");
                r850.COD_OBS = la.T("COD_OBS");
            }
            a.Close();
            Passada(documentos);
        }
        q.Close();
    }
    Query& q = dm_.Abrir(QStringLiteral("qrRegC800CANC"), p);
    const Linha l(q);
    for (; !q.Eof(); q.Next()) {
        Item(QStringLiteral("CF-e SAT..."), 0, documentos + 1);
        TRegistroC800& r = *c.RegistroC800New();
        r.COD_MOD = l.S("COD_MOD");
        r.CHV_CFE = l.S("CHV_CFE");
        r.COD_SIT = sdCancelado;
        r.NUM_CFE = l.S("NUM_CFE");
        r.NR_SAT = l.S("NR_SAT");
        Passada(documentos);
    }
    q.Close();
    return documentos;
}

// --- blocks D, E, H and 1 --------------------------------------------------------------------

void TGeracaoEfdIcmsIpi::Bloco_D() {
    Geral(QStringLiteral("Processando Bloco D"), 2);
    if (!o_.entradas) {
        return;
    }
    TBloco_D& d = fx_.Bloco_D();
    d.RegistroD001New()->IND_MOV = imComDados;
    const QList<ParametroEfd> p{{QStringLiteral("DT_INICIAL"), o_.dataInicial},
                                {QStringLiteral("DT_FINAL"), o_.dataFinal}};
    const int total = dm_.Contar(QStringLiteral("qryRegD100"), p);
    Query& q = dm_.Abrir(QStringLiteral("qryRegD100"), p);
    const Linha l(q);
    int n = 0;
    for (; !q.Eof(); q.Next()) {
        Item(QStringLiteral("Conhecimento..."), total, ++n);
        TRegistroD100& r = *d.RegistroD100New();
        r.IND_OPER = tpEntradaAquisicao;
        r.IND_EMIT = edTerceiros;
        r.COD_PART = l.S("COD_PART");
        r.COD_MOD = QStringLiteral("57");
        r.COD_SIT = sdRegular;
        r.SER = l.T("SER");
        r.NUM_DOC = l.T("NUM_DOC");
        r.CHV_CTE = l.T("CHV_CTE");
        r.DT_DOC = l.D("DT_DOC");
        r.DT_A_P = l.D("DT_A_P");
        r.VL_DOC = l.M("VL_DOC");
        r.VL_DESC = l.M("VL_DESC");
        r.IND_FRT = tfNenhum;
        r.VL_SERV = l.M("VL_SERV");
        r.VL_BC_ICMS = l.M("VL_BC_ICMS");
        r.VL_ICMS = l.M("VL_ICMS");
        r.VL_NT = Currency();
        r.COD_MUN_ORIG = l.T("COD_MUN_ORIG");
        r.COD_MUN_DEST = l.T("COD_MUN_DEST");
        Query& a = dm_.Abrir(QStringLiteral("qryRegD190"),
                             {{QStringLiteral("PAR_IDNFENTRADA"), l.I("NFE_IDNFENTRA")}});
        const Linha la(a);
        for (; !a.Eof(); a.Next()) {
            TRegistroD190& r190 = *d.RegistroD190New();
            r190.CST_ICMS = la.T("CST_ICMS");
            r190.CFOP = la.T("CFOP");
            r190.ALIQ_ICMS = la.M("ALIQ_ICMS");
            r190.VL_OPR = la.M("VL_OPR");
            r190.VL_BC_ICMS = la.M("VL_BC_ICMS");
            r190.VL_ICMS = la.M("VL_ICMS");
            r190.VL_RED_BC = la.M("VL_RED_BC");
            r190.COD_OBS.clear();
        }
        a.Close();
    }
    q.Close();
    if (n == 0) {
        d.RegistroD001New()->IND_MOV = imSemDados;
    }
}

void TGeracaoEfdIcmsIpi::Bloco_E() {
    TBloco_E& e = fx_.Bloco_E();
    if (o_.gerarApuracao) {
        Geral(QStringLiteral("Processando Bloco E"), 3);
    }
    // The validator refuses a file without the assessment: E100 and E110 are always
    // written, with zeros when no assessment is generated.
    e.RegistroE001New()->IND_MOV = imComDados;
    TRegistroE100& periodo = *e.RegistroE100New();
    periodo.DT_INI = DateToTDateTime(o_.dataInicial);
    periodo.DT_FIN = DateToTDateTime(o_.dataFinal);
    TRegistroE110& e110 = *e.RegistroE110New();
    if (!o_.gerarApuracao) {
        return;
    }
    const bool ajuste = o_.ajusteValor > Currency();
    const QString codigo = o_.ajusteCodigo.left(8);
    if (ajuste && o_.ajusteCodigo.trimmed().isEmpty()) {
        throw platform::base::EErro(
            QStringLiteral("Informe o código do ajuste da apuração/dedução"));
    }
    ApuracaoIcms a;
    {
        // The NFC-e's debits are the ICMS of their lines that block C already summed
        // (debitosNFCe_), so the procedure reads the other groups only.
        Query& q = dm_.Abrir(QStringLiteral("qrRegE110"),
                             {{QStringLiteral("DT_INICIAL"), o_.dataInicial},
                              {QStringLiteral("DT_FINAL"), o_.dataFinal},
                              {QStringLiteral("PAR_NFENTRADA"), Flag(o_.entradas)},
                              {QStringLiteral("PAR_NFSAIDA"), Flag(o_.saidas)},
                              {QStringLiteral("PAR_CUPOM"), Flag(o_.cupomFiscal)},
                              {QStringLiteral("PAR_CUPOMSAT"), Flag(o_.cupomSat)},
                              {QStringLiteral("PAR_NFCE"), 0}});
        if (!q.Eof()) {
            const Linha l(q);
            a.totDebitos = l.M("VL_TOT_DEBITOS");
            a.ajDebitos = l.M("VL_AJ_DEBITOS");
            a.totAjDebitos = l.M("VL_TOT_AJ_DEBITOS");
            a.estornosCred = l.M("VL_ESTORNOS_CRED");
            a.totCreditos = l.M("VL_TOT_CREDITOS");
            a.ajCreditos = l.M("VL_AJ_CREDITOS");
            a.totAjCreditos = l.M("VL_TOT_AJ_CREDITOS");
            a.estornosDeb = l.M("VL_ESTORNOS_DEB");
            a.sldCredorAnt = l.M("VL_SLD_CREDOR_ANT");
            a.totDed = l.M("VL_TOT_DEB");
            a.debEsp = l.M("DEB_ESP");
        }
        q.Close();
        a.totDebitos += debitosNFCe_;
    }
    if (ajuste) {
        AplicarAjusteApuracao(a, codigo, o_.ajusteValor);
    }
    CalcularE110(a, e110);
    if (ajuste) {
        TRegistroE111& r = *e.RegistroE111New();
        r.COD_AJ_APUR = codigo;
        r.DESCR_COMPL_AJ = o_.ajusteDescricao;
        r.VL_AJ_APUR = o_.ajusteValor;
    }
    // The ICMS to pay as one obligation of the period, as the validator requires.
    const Currency aPagar = e110.VL_ICMS_RECOLHER + e110.DEB_ESP;
    if (aPagar > Currency()) {
        TRegistroE116& r = *e.RegistroE116New();
        r.COD_OR = o_.codigoObrigacao.left(3);
        r.VL_OR = aPagar;
        r.DT_VCTO = o_.vencimento.isValid() ? DateToTDateTime(o_.vencimento) : 0;
        r.COD_REC = o_.codigoReceita.trimmed();
        r.IND_PROC = opNenhum;
        const QDate mes = o_.mesReferencia.isValid() ? o_.mesReferencia : o_.dataInicial;
        r.MES_REF = mes.toString(QStringLiteral("MMyyyy"));
    }
}

void TGeracaoEfdIcmsIpi::Bloco_H() {
    Geral(QStringLiteral("Processando Bloco 1"), 4);
    if (o_.idInventario == 0) {
        return;
    }
    const auto inventario = dm_.Inventario(o_.idInventario);
    if (!inventario) {
        return;
    }
    TBloco_H& h = fx_.Bloco_H();
    h.RegistroH001New()->IND_MOV = imComDados;
    TRegistroH005& r = *h.RegistroH005New();
    r.DT_INV = DateToTDateTime(inventario->dataInventario);
    r.VL_INV = inventario->valorTotal;
    r.MOT_INV = miFinalPeriodo;
    for (const ItemInventarioEfd& i : dm_.ItensInventario(o_.idInventario)) {
        if (cancelado_ && cancelado_()) {
            throw ECancelamentoEfd();
        }
        TRegistroH010& it = *h.RegistroH010New();
        it.COD_ITEM = QString::number(i.idProduto);
        it.UNID = i.unidade;
        it.QTD = i.quantidade.ToDouble();
        it.VL_UNIT = i.valorUnitario.ToDouble();
        it.VL_ITEM = i.valorTotal;
        it.IND_PROP = piInformante;
        it.COD_PART.clear();
        it.TXT_COMPL.clear();
        it.COD_CTA = QString::number(i.idProduto);
        it.VL_ITEM_IR = 0;
        TRegistroH020& t = *h.RegistroH020New();
        t.CST_ICMS = i.cst;
        t.BC_ICMS = Currency::FromDoubleBankers(i.valorBaseIcms);
        t.VL_ICMS = Currency::FromDoubleBankers(i.valorIcms);
    }
}

void TGeracaoEfdIcmsIpi::Bloco_1() {
    Geral(QStringLiteral("Processando Bloco 1"), 4);
    TBloco_1& b = fx_.Bloco_1();
    b.Registro1001New()->IND_MOV = imComDados;
    TRegistro1010& r = *b.Registro1010New();
    const QString n = QStringLiteral("N");
    r.IND_EXP = r.IND_CCRF = r.IND_COMB = r.IND_USINA = r.IND_VA = r.IND_EE = r.IND_CART =
        r.IND_FORM = r.IND_AER = r.IND_GIAF1 = r.IND_GIAF3 = r.IND_GIAF4 =
            r.IND_REST_RESSARC_COMPL_ICMS = n;
    b.Registro1960New()->IND_AP = n;
    b.Registro1970New()->IND_AP = n;
    b.Registro1980New()->IND_AP = n;
}

}  // namespace tools::efdicmsipi
