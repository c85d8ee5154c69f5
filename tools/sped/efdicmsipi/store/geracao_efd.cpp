/*
 * Builds the fiscal text file of one period from rows read through dm_, placing them in the block
 * records of fx_, which writes them out. Preparar changes the database beforehand: it adjusts
 * product rates, copies CFOP flags to the notes and spreads coupon surcharges and discounts over
 * the items. Gerar keeps the options in o_, opens a reading session, runs blocks 0, C, D, E, H and
 * 1 in that order and saves. Block E needs block C to have run, because it adds debitosNFCe_ to
 * the debits. Cancelling is an exception thrown from the progress calls, so it unwinds whatever
 * step is running.
 */
#include "tools/sped/efdicmsipi/store/geracao_efd.h"

#include <QFileInfo>
#include <QHash>
#include <optional>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/exact_numeric.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/fxutil/arredondamento.h"
#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/efdicmsipi/core/fx_sped_fiscal.h"
#include "tools/sped/efdicmsipi/store/linha_consulta.h"

namespace tools::efdicmsipi {

using consulta::Flag;
using consulta::Inteiro;
using consulta::Linha;
using platform::base::Currency;
using platform::base::DateToTDateTime;
using platform::db::Connection;
using platform::db::Query;
using namespace tools::sped::efd;

namespace {

// Replaces the database's own error text when AjustarProdutos fails.
const QString kErroAjustes =
    QStringLiteral("Erro ao processar os ajustes iniciais, favor contactar suporte tecnico.");

// Two flags read from the database: both null, or the same text.
bool Igual(const QVariant& a, const QVariant& b) {
    // Null is settled before the text comparison, because a null QVariant turns into an empty
    // string and would otherwise equal a flag stored as empty text.
    if (a.isNull() || b.isNull()) {
        return a.isNull() && b.isNull();
    }
    // Compared as text, so the number 1 equals "1", while a trailing blank makes two flags differ.
    return a.toString() == b.toString();
}

}  // namespace

// Adds the value to at most one total, chosen by the fourth character of the code: "XX029999" has
// '2' there and raises totAjCreditos. In CalcularE110, '0' and '1' end on the debit side and '2'
// and '3' on the credit side. '4' is deducted after the balance is known, and '5' stays out of the
// balance altogether.
void AplicarAjusteApuracao(ApuracaoIcms& a, const QString& codigo, Currency valor) {
    // at(3) needs four characters; a shorter code changes no total, and neither does a fourth
    // character outside '0' to '5'.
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

// Copies the totals and derives the balance, the tax to pay and the credit carried forward. With
// debits of 1000, credits of 700, a previous credit of 100 and deductions of 50, the balance is
// 200, the tax to pay 150 and the credit carried 0.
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
    // The previous period's credit counts with the credits. debEsp is left out here; Bloco_E adds
    // it to the amount payable afterwards.
    const Currency saldo =
        a.totDebitos + a.ajDebitos + a.totAjDebitos + a.estornosCred -
        (a.totCreditos + a.ajCreditos + a.totAjCreditos + a.estornosDeb + a.sldCredorAnt);
    // The balance goes to one field and zero to the other, so neither is ever negative; a balance
    // of exactly zero leaves both at zero.
    if (saldo >= Currency()) {
        e.VL_SLD_APURADO = saldo;
        e.VL_SLD_CREDOR_TRANSPORTAR = Currency();
    } else {
        e.VL_SLD_APURADO = Currency();
        e.VL_SLD_CREDOR_TRANSPORTAR = -saldo;
    }
    // Deductions come off only the debtor balance. With a balance of 200 and deductions of 250 the
    // difference is -50, so nothing is payable and 50 is carried forward.
    const Currency recolher = e.VL_SLD_APURADO - e.VL_TOT_DED;
    if (recolher >= Currency()) {
        e.VL_ICMS_RECOLHER = recolher;
    } else {
        e.VL_ICMS_RECOLHER = Currency();
        // Added to, not assigned, because a creditor balance may already be there: a balance of
        // -100 with deductions of 30 carries 130.
        e.VL_SLD_CREDOR_TRANSPORTAR += -recolher;
    }
}

TGeracaoEfdIcmsIpi::TGeracaoEfdIcmsIpi(TdtmConexao& dm, TFxSPEDFiscal& fx) : dm_(dm), fx_(fx) {}

// Reports one of five overall stages. Cancelling is tested first, so it works even when no
// progress callback is set.
void TGeracaoEfdIcmsIpi::Geral(const QString& texto, int posicao) {
    if (cancelado_ && cancelado_()) {
        throw ECancelamentoEfd();
    }
    if (progressoGeral_) {
        progressoGeral_(texto, 5, posicao);
    }
}

// Called for each row of the long lists. The cancel test runs on every call and only the display
// is throttled. A maximo of 0 means the total is unknown: positions start at 1 and never match it,
// so the time limit alone decides.
void TGeracaoEfdIcmsIpi::Item(const QString& texto, int maximo, int posicao) {
    if (cancelado_ && cancelado_()) {
        throw ECancelamentoEfd();
    }
    if (!progressoItem_) {
        return;
    }
    // The window repaints at most every 100 ms; the last row of a list is always shown.
    if (!relogioIniciado_ || relogio_.elapsed() >= 100 || posicao == maximo) {
        // The elapsed time means nothing before the first start, which is why relogioIniciado_ is
        // tested first. Gerar clears that flag so that the first row of a new run is shown at
        // once.
        relogio_.start();
        relogioIniciado_ = true;
        progressoItem_(texto, maximo, posicao);
    }
}

// --- preparation -----------------------------------------------------------------------------

void TGeracaoEfdIcmsIpi::AjustarProdutos() {
    // The order of the two updates matters: products zeroed by the first have PROD_ICMS 0, so the
    // second does not give them a base of 100 again. A null base matches neither condition and
    // stays null.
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
        // Caught ahead of the general handler so that the caller receives this exception with its
        // own type, not the general message.
        throw;
    } catch (const std::exception&) {
        throw platform::base::EErro(kErroAjustes);
    }
}

// Copies SPED_FISCAL from the CFOP table to the note headers, with one pass for outgoing notes and
// one for entries, as the options ask. A note with CFOP 5102 flagged S and CFOP 5929 flagged N
// ends with N.
void TGeracaoEfdIcmsIpi::MarcarNotasSpedFiscal(const OpcoesEfdIcmsIpi& o) {
    // The note being gathered: flag is the candidate taken from its highest CFOP so far, atual is
    // what the header holds now, and serie stays null for entries, which are identified by number
    // alone.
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
        // The reading query and the prepared update share the connection of this one call, and the
        // update is prepared once and run again for each changed note.
        dm_.GravarPreparacao([&](Connection& c) {
            Query u(c);
            u.SetSQL(atualizacao);
            u.Prepare();
            std::optional<Marca> nota;
            const auto gravar = [&] {
                // Nothing is held yet when the selection returned no rows or the first one has
                // just arrived.
                if (!nota || Igual(nota->flag, nota->atual)) {
                    return;
                }
                // The values follow the order of the placeholders in the update text: the flag
                // first, then the key.
                if (comSerie) {
                    u.SetParamValues({nota->flag, nota->serie, nota->nota});
                } else {
                    u.SetParamValues({nota->flag, nota->nota});
                }
                u.ExecSQL();
            };
            Query q(c);
            q.Open(selecao, {o.dataInicial, o.dataFinal});
            // The outgoing selection has the series in column 0, which moves the note, CFOP, CFOP
            // flag and current flag to columns 1 to 4; for entries they are columns 0 to 3. A
            // change to either select list must keep this order.
            const int k = comSerie ? 1 : 0;
            for (int n = 1; !q.Eof(); q.Next(), ++n) {
                Item(texto, 0, n);
                const Marca m{comSerie ? q.Fields(0).Value() : QVariant(), q.Fields(k).Value(),
                              q.Fields(k + 2).Value(), q.Fields(k + 3).Value(),
                              q.Fields(k + 1).AsLargeInt()};
                // A change of key closes the previous note, so the rows of one note must arrive
                // together. The series takes part because two series can share a note number.
                if (!nota || nota->nota != m.nota || nota->serie != m.serie) {
                    gravar();
                    nota = m;
                } else if (m.cfop >= nota->cfop) {
                    // The entries are not sorted by CFOP within a note, so the highest one has to
                    // be found by comparing; for outgoing notes the sort already puts it last.
                    nota->flag = m.flag;
                    nota->cfop = m.cfop;
                }
            }
            q.Close();
            // The last note has no following row to trigger its write.
            gravar();
        });
    };
    // Read by note and CFOP, so a note whose lines carry CFOPs with different flags ends
    // with the flag of its highest CFOP at every run.
    if (o.saidas) {
        // The cast drops the time of day, so a note issued during the last day of the period still
        // falls within the range. Grouping leaves one row per note and CFOP however many items
        // share it.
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
        // The plan names its indexes, so dropping or renaming one of them makes the statement fail
        // instead of running slower.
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
    // Surcharges are rounded to two decimals and discounts to three, so a third of 10.00 is 3.33
    // in one case and 3.333 in the other.
    const int casas = acrescimo ? 2 : 3;
    const QString texto = acrescimo ? QStringLiteral("Rateando acréscimos...")
                                    : QStringLiteral("Rateando descontos...");
    const QList<CupomRateioEfd> cupons = dm_.CuponsParaRateio(tipo, o.dataInicial, o.dataFinal);
    QList<std::pair<ItemCupomEfd, Currency>> partes;
    const int total = static_cast<int>(cupons.size());
    for (int k = 0; k < total; ++k) {
        const CupomRateioEfd& cupom = cupons[k];
        // Discounts report once per coupon here and surcharges once per item below; both show the
        // coupon's position.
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
            // The proportion is worked out in double and rounded before it returns to Currency, so
            // the running sum adds the same rounded parts that are stored.
            const double x = cupom.valor.ToDouble() / cupom.totalItens.ToDouble() *
                             itens[i].valorTotal.ToDouble();
            Currency parte =
                Currency::FromDoubleBankers(platform::fxutil::ArredondarAbnt(x, casas));
            soma += parte;
            // By now soma includes the last item's own part, so the rest is exactly what is
            // missing or in excess. It can be negative: 20.00 over three equal items rounds to
            // 6.67 each, 20.01 in all, and the last becomes 6.66.
            if (i == itens.size() - 1 && cupom.valor != soma) {
                const Currency resto = cupom.valor - soma;
                soma += resto;
                parte += resto;
            }
            partes.append({itens[i], parte});
        }
    }
    // The parts of all coupons are handed over in one call after the loop, so cancelling during
    // the calculation stores none of them.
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

// Called by Gerar before the reading session opens, not by Preparar; Bloco_H later reads the
// inventory with the same id.
void TGeracaoEfdIcmsIpi::PreencherInventarioSped(const OpcoesEfdIcmsIpi& o) {
    dm_.PrepararInventarioSped(o.idInventario);
}

// Gerar does not call this, so a caller that wants the adjusted data in the file must run it
// first. A step that throws stops those after it.
void TGeracaoEfdIcmsIpi::Preparar(const OpcoesEfdIcmsIpi& o) {
    AjustarProdutos();
    MarcarNotasSpedFiscal(o);
    RatearAcrescimos(o);
    RatearDescontos(o);
}

// --- the run ---------------------------------------------------------------------------------

void TGeracaoEfdIcmsIpi::Gerar(const OpcoesEfdIcmsIpi& o) {
    // The block methods take no arguments and read the options from this copy. The counters are
    // cleared with it, since NFC-e debits left from an earlier run would be added to this period's
    // assessment.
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
        // Messages raised by fx_ are gathered in erros_ without stopping the run. The handler
        // keeps a pointer to this object, which must therefore outlive any use of fx_ that can
        // report an error.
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
        // Failure and cancelling take the same way out: the session is closed, the gathered
        // records are dropped and the original exception goes on with its type intact.
        dm_.EncerrarLeituraGeracao();
        fx_.CancelaGeracao();
        throw;
    }
    // Stands outside the try because the file is already saved and the session closed.
    Geral(QStringLiteral("Finalizado com sucesso!"), 5);
}

// Counts a document both in the caller's counter and in the current pass, and has block C written
// out when the pass is full, which limits the records held in memory. With a limit of 500, 1200
// documents cause writes at 500 and 1000 and leave 200 in the open pass.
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
    // The end of the period, not its start, chooses the layout version.
    const auto versao = VersaoLeiauteDoPeriodo(DateToTDateTime(o_.dataFinal));
    {
        Query& q = dm_.Abrir(QStringLiteral("qrReg0000"));
        const Linha l(q);
        // Created even when the query is empty: the version, purpose, profile and activity come
        // from the period and the options, not from the row.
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
        // Any value other than 1 or 2 means profile A; the unit and item lists further down treat
        // it the same way.
        r.IND_PERFIL = o_.perfil == 1 ? pfPerfilB : o_.perfil == 2 ? pfPerfilC : pfPerfilA;
        r.IND_ATIV = o_.atividade == 1 ? atOutros : atIndustrial;
        q.Close();
    }
    b.Registro0001New()->IND_MOV = imComDados;
    {
        Query& q = dm_.Abrir(QStringLiteral("qrReg0100"));
        // The accountant's data is mandatory, so its absence ends the run here, before the
        // document blocks are read. The 0005 record below is simply left out when it has no row.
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
        // The coupon, SAT and NFC-e groups are passed as 0 whatever the options say; the other
        // groups follow their options.
        p << ParametroEfd{QStringLiteral("PAR_NFENTRADA"), Flag(o_.entradas)}
          << ParametroEfd{QStringLiteral("PAR_NFSAIDA"), Flag(o_.saidas)}
          << ParametroEfd{QStringLiteral("PAR_NFSAIDA_A1"), Flag(o_.saidasA1)}
          << ParametroEfd{QStringLiteral("PAR_CUPOM"), 0}
          << ParametroEfd{QStringLiteral("PAR_SAT"), 0}
          << ParametroEfd{QStringLiteral("PAR_NFCE"), 0}
          << ParametroEfd{QStringLiteral("PAR_CARTAO"), Flag(o_.cartao)};
        // Counting takes the same parameters as the reading, so that the last row's position
        // equals the total and is always shown.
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
            // A CNPJ has 14 digits and a CPF 11, so the length tells them apart. Anything shorter
            // than 14, even an empty document, goes to CPF.
            if (documento.size() > 13) {
                r.CNPJ = documento;
            } else {
                r.CPF = documento;
            }
            r.IE = SoDigitos(l.S("IE"));
            const QString tipo = l.T("TIPO");
            // For a TIPO other than F, the word ISENTO in any letter case becomes a single blank.
            // For F the registration is dropped only when PRODUTOR_RURAL is exactly N; a null or
            // any other value keeps it.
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
        // While the lists are being read the total is still unknown, so this tests for cancelling
        // without reporting progress.
        if (cancelado_ && cancelado_()) {
            throw ECancelamentoEfd();
        }
    };
    // Works in two phases: it reads every row and closes the query, then creates the records with
    // a known total.
    const auto lerUnidades = [&](const QList<ParametroEfd>& parametros) {
        std::vector<TRegistro0190> lidas;
        Query& q = dm_.Abrir(QStringLiteral("qrReg0190"), parametros);
        const Linha l(q);
        for (; !q.Eof(); q.Next()) {
            cancelar();
            // The reference is good only until the next emplace_back, which may move the vector's
            // contents.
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
        // True for profile A, including option values outside the known range, since profile C was
        // excluded just above.
        const bool a = o_.perfil != 1;
        p << ParametroEfd{QStringLiteral("PAR_NFENTRADA"), Flag(o_.entradas)};
        // 0190 reads the groups with both profiles; 0200 with profile A leaves the outgoing,
        // A1, SAT and NFC-e groups null and with profile B sets them to 0.
        const auto lista = [&](bool itens) {
            // Starts from a copy of p, which at this point holds the dates and PAR_NFENTRADA. The
            // lambda sees p by reference, so the unit list must be taken before p is replaced by
            // the item list, or the group parameters would appear twice.
            QList<ParametroEfd> r = p;
            const QVariant nulo;
            if (itens) {
                // With profile A only the coupon group follows its option here; with profile B
                // even that one is 0.
                r << ParametroEfd{QStringLiteral("PAR_NFSAIDA"), a ? nulo : QVariant(0)}
                  << ParametroEfd{QStringLiteral("PAR_NFSAIDA_A1"), a ? nulo : QVariant(0)}
                  << ParametroEfd{QStringLiteral("PAR_CUPOM"),
                                  a ? QVariant(Flag(o_.cupomFiscal)) : QVariant(0)}
                  << ParametroEfd{QStringLiteral("PAR_SAT"), a ? nulo : QVariant(0)}
                  << ParametroEfd{QStringLiteral("PAR_NFCE"), a ? nulo : QVariant(0)};
            } else {
                // For the units, the outgoing, A1 and coupon groups follow the options in both
                // profiles, and only SAT and NFC-e depend on the profile.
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
            // Types 0 to 10 are cast directly, so TFxTipoItem must keep its members in that
            // numeric order. 99 lies outside the run and is mapped by name, and any other number
            // leaves the record's initial type.
            if (tipo >= 0 && tipo <= 10) {
                r.TIPO_ITEM = static_cast<TFxTipoItem>(tipo);
            } else if (tipo == 99) {
                r.TIPO_ITEM = tiOutras;
            }
            // The NCM is written for types below 7 only: type 4 keeps its code, while types 9 and
            // 99 get an empty one.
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

// --- blocks D, E, H and 1 --------------------------------------------------------------------

void TGeracaoEfdIcmsIpi::Bloco_D() {
    Geral(QStringLiteral("Processando Bloco D"), 2);
    // Without the entries option no block D record is created here, not even the opening one.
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
    // Counts the rows really read; the test after the loop uses it to tell an empty block.
    int n = 0;
    for (; !q.Eof(); q.Next()) {
        Item(QStringLiteral("Conhecimento..."), total, ++n);
        TRegistroD100& r = *d.RegistroD100New();
        // Operation, issuer, model and situation are the same for every row, so the query must
        // select only documents that fit them.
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
        // A second query runs for each document while the outer one stays open. The D190 records
        // are created without naming a parent, so they must follow their D100 before the next one
        // is made.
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

// The order is fixed: read the totals, add the NFC-e debits, apply the manual adjustment, derive
// the balances, then write the adjustment and the obligation that rest on them.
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
    // A zero or negative value means no adjustment, and its code is then not required.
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
        // Without a row every total stays at zero and the assessment continues with the NFC-e
        // debits and the adjustment alone.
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
        // Stands outside the row test so that these debits count even when the procedure returns
        // nothing. Passing anything but 0 in PAR_NFCE could count them twice.
        a.totDebitos += debitosNFCe_;
    }
    // Must come before CalcularE110, which derives the balance from these totals.
    if (ajuste) {
        AplicarAjusteApuracao(a, codigo, o_.ajusteValor);
    }
    CalcularE110(a, e110);
    // Records the same code and value that were just added to the totals, so that E110 can be
    // traced to its adjustment.
    if (ajuste) {
        TRegistroE111& r = *e.RegistroE111New();
        r.COD_AJ_APUR = codigo;
        r.DESCR_COMPL_AJ = o_.ajusteDescricao;
        r.VL_AJ_APUR = o_.ajusteValor;
    }
    // The ICMS to pay as one obligation of the period, as the validator requires.
    const Currency aPagar = e110.VL_ICMS_RECOLHER + e110.DEB_ESP;
    // With 150.00 to pay and 20.00 of DEB_ESP the obligation is 170.00; with nothing payable no
    // E116 is written.
    if (aPagar > Currency()) {
        TRegistroE116& r = *e.RegistroE116New();
        r.COD_OR = o_.codigoObrigacao.left(3);
        r.VL_OR = aPagar;
        // A missing due date is passed as 0.
        r.DT_VCTO = o_.vencimento.isValid() ? DateToTDateTime(o_.vencimento) : 0;
        r.COD_REC = o_.codigoReceita.trimmed();
        r.IND_PROC = opNenhum;
        // Falls back to the month in which the period starts; March 2024 is written as "032024".
        const QDate mes = o_.mesReferencia.isValid() ? o_.mesReferencia : o_.dataInicial;
        r.MES_REF = mes.toString(QStringLiteral("MMyyyy"));
    }
}

void TGeracaoEfdIcmsIpi::Bloco_H() {
    Geral(QStringLiteral("Processando Bloco 1"), 4);
    // An id of 0 means no inventory was chosen. In that case, and when the id is not found, no
    // block H record is created.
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
        // Tested directly because this loop reports no progress, and the cancel test otherwise
        // lives in the progress calls.
        if (cancelado_ && cancelado_()) {
            throw ECancelamentoEfd();
        }
        TRegistroH010& it = *h.RegistroH010New();
        // The product id serves both as item code and, below, as account code. The item code has
        // to match the COD_ITEM that register 0200 gives the same product.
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
        // Each H010 is followed at once by its own H020 with the item's tax situation, base and
        // tax.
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
    // The content of this block is fixed: neither options nor queries affect it. An indicator
    // added to the record must join the chain below to be answered with N as well.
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
