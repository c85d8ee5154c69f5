/*
 * Turns the XML of one supplier NF-e into the values, installments and item rows that the import
 * wizard works on. A file is reduced to text, the text is loaded into the component held by the
 * data module and checked, and only a note that passes is read. The reading stage goes back to
 * that component instead of receiving the note as an argument, so loading has to come first. The
 * supplier key and the company row are also shared through the data module: the header step fills
 * them and the item step relies on them. Failures clear what was filled before the error goes on
 * to the caller.
 */
#include "tools/nfeimport/datamodule/store/leitura_nfe_importacao.h"

#include "dfe/codes/core/conversao.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/notas_fiscais.h"
#include "dfe/report/core/formatos_impressao.h"
#include "dfe/util/core/dfe_util.h"
#include "dfe/webservice/core/dist_dfe.h"
#include "framework/messages/core/mensagem_control.h"
#include "platform/base/date_time.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/fxutil/inscricao_estadual.h"
#include "platform/fxutil/texto.h"
#include "tools/nfeimport/datamodule/core/correspondencias_fiscais.h"
#include "tools/nfeimport/datamodule/store/correspondencias_fiscais_dtm.h"
#include "tools/nfeimport/datamodule/store/dtm_conexao.h"
#include "tools/nfeimport/datamodule/store/itens_nota_importacao.h"
#include "tools/nfeimport/datamodule/store/valores_importacao.h"
#include "tools/nfeimport/note/core/utilitarios_importacao.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <iterator>

namespace tools::nfeimport {

using platform::base::Currency;
using platform::db::DbError;
using platform::db::MemoryTable;
using platform::fxutil::DigitosDocumento;
namespace m = mensagens_leitura;

namespace {

QVariant Dinheiro(const Currency& c) {
    return QVariant::fromValue(c);
}

// Text that is not a whole number gives 0, and so does blank text: " 100 " gives 100, "1.5" gives
// 0. Callers where 0 is also a real code must test for blank text themselves.
int ComoInteiro(const QString& texto) {
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// The wait window stays up for the whole reading and closes however it ends.
class TEspera {
public:
    TEspera() { framework::TMensagemControl::ShowAguardar(m::kEsperaNota); }
    ~TEspera() { framework::TMensagemControl::FecharAguardar(); }
    // A copy would close the wait window a second time, so the guard cannot be copied.
    TEspera(const TEspera&) = delete;
    TEspera& operator=(const TEspera&) = delete;
};

// Masked state registration unless it is "ISENTO" (any case) or blank.
QString FormatarIESupplier(const QString& ie, const QString& uf) {
    if (ie.trimmed().isEmpty() ||
        ie.trimmed().compare(QStringLiteral("ISENTO"), Qt::CaseInsensitive) == 0)
        return ie;
    return platform::fxutil::FormatarIE(ie, uf);
}

}  // namespace

// Only references are kept, so both objects must outlive this one.
TLeituraNFeImportacao::TLeituraNFeImportacao(TdtmConexao& dtm, TItensNotaImportacao& itens)
    : dtm_(dtm), itens_(itens) {}

// Clears what was derived from a note but leaves the note in the component; the loading methods
// clear that separately when they fail. The callback is optional, and calling an empty
// std::function would throw, hence the test.
void TLeituraNFeImportacao::Limpar() {
    dados_ = TDadosNotaLida{};
    dtm_.FIdFornecedorImportacao = 0;
    itens_.Limpar();
    if (LimparAssistente)
        LimparAssistente();
}

void TLeituraNFeImportacao::CarregarArquivo(const QString& caminho) {
    const QFileInfo info(caminho);
    QByteArray bytes;
    // The size is tested before opening, so an oversized file is refused without being read.
    if (info.isFile() && info.size() <= kTamanhoMaximoXmlNFe) {
        QFile f(caminho);
        // One byte more than the limit is requested, so a file that grew after the size test comes
        // out too long and is refused below instead of being cut silently.
        if (f.open(QIODevice::ReadOnly))
            bytes = f.read(kTamanhoMaximoXmlNFe + 1);
    }
    // A missing path, a directory, an oversized file, a failed open and an empty file all leave
    // the buffer empty, so this one test covers them. The component is cleared too, so that the
    // previous note does not stay loaded behind the error.
    if (bytes.isEmpty() || bytes.size() > kTamanhoMaximoXmlNFe) {
        dtm_.FxNFe().NotasFiscais().Clear();
        Limpar();
        throw DbError(m::kCarregar);
    }
    CarregarTexto(dfe::nfe::DecodificarXML(bytes));
}

void TLeituraNFeImportacao::CarregarTexto(const QString& xml) {
    try {
        Carregar(xml);
    } catch (...) {
        // LerNota only asks whether a note is present, so one that failed its checks must not
        // remain here, or a later call would read it. The bare rethrow keeps the original message.
        dtm_.FxNFe().NotasFiscais().Clear();
        Limpar();
        throw;
    }
    // Kept outside the try because LerComEspera does its own clearing and words its own errors.
    LerNota();
}

void TLeituraNFeImportacao::Carregar(const QString& xml) {
    auto& notas = dtm_.FxNFe().NotasFiscais();
    // Emptied first so that the count tested below speaks for this text alone.
    notas.Clear();
    bool carregou = false;
    try {
        carregou = notas.LoadFromString(xml, false);
    } catch (const std::exception&) {
        // An exception while parsing is treated like a false return, so the user gets the same
        // message for both.
        carregou = false;
    }
    // One text, one note: a second one would be ignored silently.
    if (!carregou || notas.Count() != 1)
        throw DbError(m::kCarregar);

    dfe::nfe::NotaFiscal& nota = notas.Items(0);
    const dfe::nfe::TNFe& n = nota.NFe();
    // The key is the ID without its "NFe" prefix. An ID lacking the prefix gives an empty key,
    // which goes through the same tests below.
    const QString chave =
        n.infNFe.ID.startsWith(QStringLiteral("NFe")) ? n.infNFe.ID.mid(3) : QString();
    // Only an authorisation of this very note counts as its protocol.
    const int cStat = ComoInteiro(n.procNFe.cStat);
    // All conditions must hold together: a protocol number, a well-formed key, the same key in the
    // protocol, and status 100 or 150. A missing or unreadable status became 0 above and is
    // refused here.
    if (n.procNFe.nProt.trimmed().isEmpty() || !dfe::ChaveAcessoBemFormada(chave) ||
        n.procNFe.chDFe.trimmed() != chave || (cStat != 100 && cStat != 150))
        throw DbError(m::kSemProtocolo);

    // The signature must be the issuer's over the element read, and the protocol this note's
    // (its key and the digest of that signature): the list's external check holds both.
    if (!nota.VerificarAssinaturaExterna())
        throw DbError(m::kAssinatura.arg(nota.ErroValidacao));
}

// Public because an already loaded note can be read again. The barcode warning appears only after
// a successful reading, since an exception leaves before reaching it.
void TLeituraNFeImportacao::LerNota() {
    {
        TEspera espera;
        LerComEspera();
    }
    // After the wait window has gone.
    if (!itens_.Avisos.isEmpty())
        framework::TMensagemControl::ShowAviso(
            QStringLiteral("Aviso"),
            m::kAvisoCodigosBarras + itens_.Avisos.join(QStringLiteral("<br>")));
}

void TLeituraNFeImportacao::LerComEspera() {
    try {
        // Also resets the supplier key, so a previous note's supplier cannot take part in matching
        // this note's products.
        Limpar();
        {
            // The company row is copied into a memory table that outlives the query; the recipient
            // test below and the tax rules in LerItens read from it.
            platform::db::Query q(dtm_.sqlConexaoBD());
            q.SetSQL(QStringLiteral("Select * from TBEMPRESA where EMP_IDEMPRESA = 1"));
            q.Open();
            dtm_.cdsEmpresa.CopyFrom(q);
            q.Close();
        }
        auto& notas = dtm_.FxNFe().NotasFiscais();
        // LerNota can be called without a load before it, and Items(0) needs a note.
        if (notas.Count() == 0)
            throw DbError(m::kNenhumaNota);
        const dfe::nfe::TNFe& n = notas.Items(0).NFe();
        const MemoryTable& emp = dtm_.cdsEmpresa;
        // Both documents go through the same normalisation before being compared. The empty test
        // is needed because two empty documents would otherwise count as a match.
        if (DigitosDocumento(n.Dest.CNPJCPF.toUpper()).isEmpty() ||
            DigitosDocumento(n.Dest.CNPJCPF.toUpper()) !=
                DigitosDocumento(emp.Value(QStringLiteral("EMP_CNPJCPF")).toString().toUpper()))
            throw DbError(m::kDestinatario);

        // Filled locally and published in one assignment further down, once the supplier has been
        // looked up.
        TDadosNotaLida d;
        d.Numero = n.Ide.nNF;
        d.Serie = n.Ide.serie;
        d.Emissao = platform::base::TDateTimeToDateTime(n.Ide.dEmi);
        d.Chave = dfe::util::FormatarChaveAcesso(n.procNFe.chDFe);
        d.Protocolo = n.procNFe.nProt;
        d.NaturezaOperacao = n.Ide.natOp;
        d.Entrada = UtilizarDataAtualParaDataEntrada ? Agora() : d.Emissao;

        const auto& e = n.Emit;
        d.RazaoSocial = e.xNome;
        // A supplier without a trade name is shown under its legal name.
        d.NomeFantasia = e.xFant.trimmed().isEmpty() ? e.xNome : e.xFant;
        d.CnpjCpf = FormatarCpfCnpj(e.CNPJCPF);
        d.IeRg = FormatarIESupplier(e.IE, e.EnderEmit.UF);
        d.Endereco = e.EnderEmit.xLgr;
        d.NumeroEndereco = e.EnderEmit.nro;
        d.Complemento = e.EnderEmit.xCpl;
        d.CodigoCidade = e.EnderEmit.cMun;
        d.Cidade = dtm_.GetNomeCidade(e.EnderEmit.cMun);
        d.Bairro = e.EnderEmit.xBairro;
        d.Uf = e.EnderEmit.UF;
        // The CEP arrives as a number and has lost its leading zeros, so it is padded to eight
        // digits before the hyphen goes in: 1234567 becomes "01234567" and then "01234-567".
        const QString cep = QStringLiteral("%1").arg(e.EnderEmit.CEP, 8, 10, QLatin1Char('0'));
        d.Cep = cep.left(5) + QLatin1Char('-') + cep.mid(5);
        d.Telefone = e.EnderEmit.fone.trimmed().isEmpty()
                         ? QString()
                         : dfe::FormatarFoneImpresso(e.EnderEmit.fone);

        const auto& t = n.Total.ICMSTot;
        d.Frete = t.vFrete;
        d.Seguro = t.vSeg;
        d.Outros = t.vOutro;
        d.Ipi = t.vIPI;
        d.BaseIcms = t.vBC;
        d.Icms = t.vICMS;
        d.BaseSt = t.vBCST;
        d.ValorSt = t.vST;
        d.Desconto = t.vDesc;
        d.Produtos = t.vProd;
        d.TotalNota = t.vNF;

        // Must come before LerItens, which matches products by this supplier key.
        d.IdFornecedor = dtm_.GetCodigoFornecedor(e.CNPJCPF);
        dtm_.FIdFornecedorImportacao = d.IdFornecedor;
        dados_ = d;

        framework::TMensagemControl::ShowAguardar(m::kEsperaDuplicatas);
        MemoryTable& dup = itens_.tmpDuplicata;
        dup.Close();
        dup.Open();
        for (int i = 0; i < n.Cobr.Dup.Count(); ++i) {
            const auto& p = n.Cobr.Dup.Items(i);
            // The position in the list, from 1 and padded to two digits, precedes the note's own
            // number: the third installment, numbered "003", becomes "03/003".
            dup.Append({QStringLiteral("%1/").arg(i + 1, 2, 10, QLatin1Char('0')) + p.nDup,
                        platform::base::TDateTimeToDate(p.dVenc), Dinheiro(p.vDup)});
        }
        // From here on the published record is written directly, because the local one has already
        // been copied.
        dados_.PossuiDuplicatas = dup.TotalRecordCount() > 0;

        framework::TMensagemControl::ShowAguardar(m::kEsperaMercadorias);
        LerItens();
        // Appending moved the table's position, so it returns to the first item for display.
        itens_.tmpMercadoria.First();
        dados_.QuantidadeItens = itens_.tmpMercadoria.TotalRecordCount();
        dados_.ContadorItens = m::kContadorItens.arg(dados_.QuantidadeItens);
    } catch (const platform::base::EErro& e) {
        // Drops the partial result, so the wizard never keeps a header with only some of its
        // items. This handler comes before the std::exception one so that the library's own
        // message text is used.
        Limpar();
        throw DbError(m::kLeitura.arg(e.Mensagem()));
    } catch (const std::exception& e) {
        Limpar();
        throw DbError(m::kLeitura.arg(QString::fromUtf8(e.what())));
    }
}

// Writes one row per item of the note, with its grid and weapon rows beside it. Needs the note
// loaded, the company row copied and the supplier key set, all of which LerComEspera does
// beforehand.
void TLeituraNFeImportacao::LerItens() {
    const dfe::nfe::TNFe& n = dtm_.FxNFe().NotasFiscais().Items(0).NFe();
    const MemoryTable& emp = dtm_.cdsEmpresa;
    const QString regime = emp.Value(QStringLiteral("EMP_REGIMETRIBUTARIO")).toString().trimmed();
    const QString ufEmpresa = emp.Value(QStringLiteral("EMP_UF")).toString().trimmed();
    const QString ufFornecedor = n.Emit.EnderEmit.UF.trimmed();
    // The rate difference is estimated only when the supplier is outside Simples Nacional and in
    // another state. Case is ignored, so "sp" and "SP" are the same state. Otherwise the two rates
    // stay 0 and are not used.
    const bool estimarDifal = n.Emit.CRT != dfe::nfe::TCRT::crtSimplesNacional &&
                              ufEmpresa.compare(ufFornecedor, Qt::CaseInsensitive) != 0;
    // Statements prepared once for the whole note.
    TCorrespondenciasFiscais corr(dtm_.sqlConexaoBD());
    double aliquotaInterna = 0, aliquotaFcp = 0;
    if (estimarDifal) {
        aliquotaInterna = corr.GetAliquotaICMSUF(ufEmpresa);
        aliquotaFcp = corr.GetAliquotaFCPUF(ufEmpresa);
    }

    MemoryTable& t = itens_.tmpMercadoria;
    t.Close();
    t.Open();
    itens_.tmpGrade.Close();
    itens_.tmpGrade.Open();
    // Writes to the table's current row, so it is meaningful only between NovaLinha and
    // PostarLinha.
    const auto set = [&t](const char* campo, const QVariant& v) {
        t.SetValue(QString::fromLatin1(campo), v);
    };
    for (int i = 0; i < n.Det.Count(); ++i) {
        const auto& det = n.Det.Items(i);
        const auto& prod = det.Prod;
        const auto& icms = det.Imposto.ICMS;
        const auto& issqn = det.Imposto.ISSQN;

        // A fresh object for each item, so that nothing from the previous product carries over.
        TProduto produto;
        dtm_.GetProduto(dtm_.FIdFornecedorImportacao, prod.cEAN, prod.cProd, produto);
        const TLista& grade = dtm_.GetItensGrade(produto.IdProduto);
        for (int g = 0; g < grade.Count(); ++g) {
            const TGrade& gr = grade.Items(g);
            itens_.NovaGrade(prod.nItem, gr.IdGrade, produto.IdProduto, gr.Cor, gr.Tamanho);
        }
        // Opened at the first item that has weapons; the Active test keeps later items from
        // opening it again over the rows already added.
        if (prod.arma.Count() > 0 && !itens_.tmpArmasSerie.Active())
            itens_.tmpArmasSerie.Open();
        for (int a = 0; a < prod.arma.Count(); ++a) {
            const auto& arma = prod.arma.Items(a);
            itens_.tmpArmasSerie.Append(
                {prod.nItem, arma.tpArma == dfe::nfe::TTipoArma::taUsoPermitido ? 0 : 1,
                 arma.nSerie.trimmed(), arma.nCano.trimmed(), arma.descr.trimmed()});
        }

        // A single grid entry does not make a grid product; the flag needs at least two.
        // Quantities start with a package of 1, so the unit quantity and price equal the purchased
        // ones.
        itens_.NovaLinha();
        set("PossuiGrade", grade.Count() > 1);
        set("numero", prod.nItem);
        set("IdProduto", produto.IdProduto);
        set("Codigo", prod.cProd);
        set("DescricaoNota", prod.xProd);
        set("DescricaoCadastro", produto.Descricao);
        set("EAN", SoDigitos(prod.cEAN));
        set("CFOP", corr.CorresponderCfop(prod.CFOP));
        set("QtCompra", prod.qCom.ToDouble());
        set("QtEmbalagem", 1.0);
        set("QtUnitaria", prod.qCom.ToDouble());
        set("VlCompra", Dinheiro(Currency::FromDoubleBankers(prod.vUnCom)));
        set("VlUnitario", Dinheiro(Currency::FromDoubleBankers(prod.vUnCom)));
        set("Unidade", QStringLiteral("UN"));
        set("VlDesconto", Dinheiro(prod.vDesc));
        set("VlFrete", Dinheiro(prod.vFrete));
        set("VlOutros", Dinheiro(prod.vOutro));
        set("VlTotal", Dinheiro(prod.vProd));
        const QString ncm = SoDigitos(prod.NCM);
        set("NCM", ncm.isEmpty() ? QStringLiteral("99") : FormatarNCM(ncm));
        const QString cest = SoDigitos(prod.CEST);
        // The field stays unset without a CEST. Its presence also steers the default tax codes
        // below.
        if (!cest.isEmpty())
            set("CEST", FormatarCEST(cest));
        set("ICMS_VBC", Dinheiro(icms.vBC));
        set("ICMS_VICMS", Dinheiro(icms.vICMS));
        set("ICMS_MODBC", static_cast<int>(icms.modBC));
        set("ICMS_PREDBC", Dinheiro(icms.pRedBC));
        set("ICMS_VICMSDESON", Dinheiro(icms.vICMSDeson));
        set("ICMS_MOTDESICMS", static_cast<int>(icms.motDesICMS));
        set("ICMS_VBCFCPST", Dinheiro(icms.vBCFCPST));
        set("ICMS_PFCPST", Dinheiro(icms.pFCPST));
        set("ICMS_VFCPST", Dinheiro(icms.vFCPST));
        set("ICMSST_PMVAST", Dinheiro(icms.pMVAST));
        set("ICMSST_PICMSST", Dinheiro(icms.pICMSST));
        set("VlFCP", Dinheiro(icms.vFCP));
        const QString origem = dfe::OrigemMercadoriaToStr(icms.orig);
        set("cst_a", ComoInteiro(origem));

        // CST B and CSOSN of the entry, with the defaults for a correspondence without answer.
        QString padraoCst = produto.CST;
        // The product's registered CST wins. Failing that, a CEST gives "60" even when there is an
        // ICMS rate; without a CEST, a rate of 18 gives "00" and a rate of 0 gives "40".
        if (padraoCst.isEmpty())
            padraoCst = !cest.isEmpty()           ? QStringLiteral("60")
                        : icms.pICMS > Currency() ? QStringLiteral("00")
                                                  : QStringLiteral("40");
        QString padraoCsosn = produto.CSOSN;
        if (padraoCsosn.isEmpty())
            padraoCsosn = !cest.isEmpty() ? QStringLiteral("500") : QStringLiteral("102");
        const QString cstNota = dfe::CSTIcmsToStr(icms.CST);
        const QString csosnNota = dfe::CSOSNIcmsToStr(icms.CSOSN);
        // These values stand when the note carries neither a CST nor a CSOSN.
        QString cstB = QStringLiteral("40"), csosn = QStringLiteral("102");
        // Whichever code the note has is the key for both lookups, so the entry gets a CST and a
        // CSOSN from either one. The CST is preferred if both are present.
        if (!cstNota.isEmpty()) {
            cstB = corr.CorresponderSituacaoFiscalCST_B(cstNota, padraoCst);
            csosn = corr.CorresponderSituacaoFiscalCSOSN(cstNota, padraoCsosn);
        } else if (!csosnNota.isEmpty()) {
            cstB = corr.CorresponderSituacaoFiscalCST_B(csosnNota, padraoCst);
            csosn = corr.CorresponderSituacaoFiscalCSOSN(csosnNota, padraoCsosn);
        }
        set("cst_b", cstB);
        set("CSOSN", csosn);
        // Derived from the translated CST, not the note's, together with the service code. The
        // ICMS rate below is kept only when the letter is "T".
        const QString situacao = LetraSituacaoTributaria(cstB, issqn.cListServ);
        set("SituacaoTributaria", situacao);

        // Outside regime "S" the CSOSN just written is blanked and the taxed share of the base is
        // what the reduction leaves: a reduction of 40 gives 60, and one above 100 is held at 0.
        // Regime "S" keeps the CSOSN and gets a share of 0.
        if (regime != QStringLiteral("S")) {
            set("CSOSN", QString());
            const Currency base = Currency::FromDoubleBankers(100) - icms.pRedBC;
            set("pcBaseIcms", Dinheiro(base < Currency() ? Currency() : base));
        } else {
            set("pcBaseIcms", Dinheiro(Currency()));
        }
        set("pcAliquotaIcms", Dinheiro(situacao == QStringLiteral("T") ? icms.pICMS : Currency()));
        set("VlIpi", Dinheiro(det.Imposto.IPI.vIPI));
        set("VlBaseSt", Dinheiro(icms.vBCST));
        set("VlIcmsSt", Dinheiro(icms.vICMSST));
        set("pcAliquotaICMSst", Dinheiro(icms.pICMSST));

        const auto& pis = det.Imposto.PIS;
        const QString pisCst = corr.GetCstCorrespondente(dfe::CSTPisToStr(pis.CST));
        set("pis_cst", pisCst);
        // Tested on the translated code: 70 zeroes rate, base and value whatever the note says. A
        // blank code reads as 0, so the note's figures are kept.
        const bool pisZerado = ComoInteiro(pisCst) == 70;
        set("pis_aliquota", pisZerado ? 0.0 : pis.pPIS.ToDouble());
        set("pis_bc", pisZerado ? 0.0 : pis.vBC.ToDouble());
        set("pis_valor", pisZerado ? 0.0 : pis.vPIS.ToDouble());
        // COFINS is translated and zeroed by its own code, independently of PIS.
        const auto& cof = det.Imposto.COFINS;
        const QString cofCst = corr.GetCstCorrespondente(dfe::CSTCofinsToStr(cof.CST));
        set("cofins_cst", cofCst);
        const bool cofZerado = ComoInteiro(cofCst) == 70;
        set("cofins_aliquota", cofZerado ? 0.0 : cof.pCOFINS.ToDouble());
        set("cofins_bc", cofZerado ? 0.0 : cof.vBC.ToDouble());
        set("cofins_valor", cofZerado ? 0.0 : cof.vCOFINS.ToDouble());

        double difal = 0;
        // An amount stated in the note takes precedence; the estimate below replaces it only when
        // it is not positive.
        double fcp = icms.vFCP.ToDouble();
        const double base = icms.vBC.ToDouble();
        if (estimarDifal && base > 0) {
            const int interestadual = AliquotaInterestadual(origem, ufFornecedor, ufEmpresa);
            // With a base of 1000, an internal rate of 18 and an interstate rate of 12, this gives
            // 60. A higher interstate rate would make it negative, which is turned into 0 when
            // stored.
            difal = base * (aliquotaInterna - interestadual) / 100;
            static const int kCstComFcp[] = {0, 10, 20, 51, 70, 90};
            const int cstNumero = ComoInteiro(cstB);
            // The blank test matters because blank text converts to 0, which is in the list. With
            // a base of 1000 and a rate of 2 the estimate is 20.
            if (fcp <= 0 &&
                std::find(std::begin(kCstComFcp), std::end(kCstComFcp), cstNumero) !=
                    std::end(kCstComFcp) &&
                !cstB.trimmed().isEmpty())
                fcp = base * aliquotaFcp / 100;
        }
        set("VlDifal", Dinheiro(Currency::FromDoubleBankers(difal < 0 ? 0 : difal)));
        set("VlFCP", Dinheiro(Currency::FromDoubleBankers(fcp < 0 ? 0 : fcp)));

        // The list code "01.01" is the service type 101.
        set("ISSQN_TipoServico", ComoInteiro(SoDigitos(issqn.cListServ)));
        set("ISSQN_Cidade", issqn.cMunFG);
        set("ISSQN_Tributacao", CodigoTributacaoISSQN(issqn.cSitTrib));
        set("ISSQN_Aliquota", issqn.vAliq.ToDouble());
        set("ISSQN_VlBaseCalculo", issqn.vBC.ToDouble());
        set("ISSQN_VlImposto", issqn.vISSQN.ToDouble());

        try {
            itens_.PostarLinha();
        } catch (const platform::base::EErro& e) {
            // Adds the product key to the error so the failing item can be identified;
            // LerComEspera then clears the rows already posted.
            throw DbError(m::kInserirProduto.arg(produto.IdProduto).arg(e.Mensagem()));
        }
    }
}

}  // namespace tools::nfeimport
