// CNAB 240 remittance and return of the Santander layout: file and batch headers, segments
// P, Q, R, Y (PIX) and S, trailers that count the records written, and the reading of
// segments T, U and Y.
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_campos240.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/boleto/core/tamanho_nosso_numero.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/febraban240.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/santander/core/fx_banco_santander.h"

#include <algorithm>
#include "platform/fxutil/texto.h"

namespace banking {

using layout::Documento;
using platform::fxutil::SomenteNumeros;

namespace {

// A date of zero or below counts as not informed and gives eight zeros, so the field keeps its
// width. 5 March 2024 gives 05032024.
QString DataOito(TDateTime data) {
    return data > 0 ? FormatarDataCnab(data, QStringLiteral("ddmmyyyy"))
                    : QStringLiteral("00000000");
}

// Message lines from `primeira` on, each cut or filled to 40.
QString Linhas40(const QStringList& mensagem, int primeira, int quantas) {
    // Each line cut or blank-filled to 40, written in place.
    QString r(quantas * 40, QChar(' '));
    for (int i = 0; i < quantas; ++i) {
        const int indice = primeira + i;
        if (indice < 0 || indice >= mensagem.size()) {
            continue;
        }
        const QString& linha = mensagem.at(indice);
        // The limit of 40 keeps a long line from running into the next slot, or past the end of
        // `r` on the last one. A shorter line leaves the blanks already there as its filling.
        std::copy_n(linha.cbegin(), std::min<qsizetype>(linha.size(), 40), r.begin() + i * 40);
    }
    return r;
}

}  // namespace

// Position 41 is where LerRetorno240 takes the number from segment T, so the two must change
// together. A layout other than c240 gets 63.
int TFxBancoSantander::DefinePosicaoNossoNumeroRetorno() {
    return FxBoleto().LayoutRemessa == c240 ? 41 : 63;
}

// Only tctRegistrada gives 1; another portfolio type falls to 2. Segment P takes the result as its
// registration form.
QString TFxBancoSantander::CodigoFormaCadastramento() const {
    return Cedente().TipoCarteira == tctRegistrada ? QStringLiteral("1") : QStringLiteral("2");
}

// Builds the four characters that segment P writes at 221-224: protest code, two digits of days,
// write-off code. Instrucao1 "1", 5 days and an empty Instrucao2 give 1052, provided there is a
// protest date; with no protest date the same title gives 0002.
QString TFxBancoSantander::CodigoProtestoBaixa240(const TFxTitulo& titulo) {
    QString i1 = titulo.Instrucao1.trimmed();
    QString i2 = titulo.Instrucao2.trimmed();
    QString dias;
    // Both the date and at least one day are needed for a protest. If either is missing,
    // Instrucao1 is ignored even when it holds a valid code, so that code and days agree on there
    // being no protest.
    if (titulo.DataProtesto() <= 0 || titulo.DiasDeProtesto < 1) {
        i1 = QStringLiteral("0");
        dias = QStringLiteral("00");
    } else {
        static const char* const kValidos[] = {"0", "1", "2", "3", "9"};
        bool valido = false;
        for (const char* v : kValidos) {
            valido = valido || i1 == QLatin1String(v);
        }
        // Instrucao1 is free text, so a value outside the list, the empty one included, gives way
        // to the code derived from the title's kind of protest term.
        if (!valido) {
            i1 = CodigoTipoPrazoProtesto(titulo);
        }
        dias = layout::Num(titulo.DiasDeProtesto, 2, "dias de protesto");
    }
    // An empty write-off instruction means 2. Other text outside 1 to 3 stops the title with an
    // exception and is not replaced by a default, unlike the protest code above.
    if (i2.isEmpty()) {
        i2 = QStringLiteral("2");
    } else if (i2 != QLatin1String("1") && i2 != QLatin1String("2") && i2 != QLatin1String("3")) {
        throw EFxBoleto(QStringLiteral("Código de Baixa/Devolução informado incorretamente!"));
    }
    return i1 + dias + i2;
}

// Opens a remittance and returns two records, the file header and the header of its batch. The
// counters restart first because GerarRegistroTransacao240 numbers its records from fpQtdRegsLote
// and the trailers take their totals from it; the header must therefore come before the first
// title.
QString TFxBancoSantander::GerarRegistroHeader240(int numeroRemessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    // Read once, so that both headers carry the same date and time.
    const QDateTime agora = FxBoleto().Agora();
    febraban240::Empresa e;
    e.banco = fpNumero;
    e.tipoInscricao = CodigoTipoInscricaoBeneficiario();
    e.documento = c.CNPJCPF();
    e.nome = c.Nome;
    using enum TipoCampoCnab;
    // The file header's document starts one position early; the beneficiary is known by its
    // transmission code.
    const QString arquivo = febraban240::HeaderArquivo(
        Registro(240, QStringLiteral("header de arquivo CNAB 240")), e,
        {QStringLiteral("BANCO SANTANDER"), agora, numeroRemessa, fpLayoutVersaoArquivo},
        {
            {9, 8, Brancos},
            {17, 1, Fixo, e.tipoInscricao, "tipo de inscrição"},
            {18, 15, Inscricao, e.documento, "CNPJ/CPF do cedente"},
            {33, 15, Num, c.CodigoTransmissao.trimmed(), "código de transmissão"},
            {48, 25, Brancos},
            {152, 6, Brancos},
            {167, 74, Brancos},
        });
    // The transmission code sits at 54-68 here, against 33-47 in the file header. The blanks at
    // 34-53 and 69-73 surround it, and those from 200 run to the end of the record (200 + 41 - 1 =
    // 240).
    const QString lote = febraban240::HeaderLote(
        Registro(240, QStringLiteral("header de lote CNAB 240")), e,
        {fpLayoutVersaoLote, numeroRemessa, agora},
        {
            {34, 20, Brancos},
            {54, 15, Num, c.CodigoTransmissao.trimmed(), "código de transmissão"},
            {69, 5, Brancos},
            {200, 41, Brancos},
        });
    // The records are parted by CR LF and none follows the last, here as in the title and trailer
    // methods, so the caller has to supply the break between their results.
    return arquivo + QStringLiteral("\r\n") + lote;
}

// Returns the records of one title, joined by line breaks. Segment P is written for each movement;
// an entry (01) adds Q, then R and Y-03 when there is data for them, then S. An entry with a fine
// and a PIX key thus gives P, Q, R, Y and S and moves fpQtdRegsLote up by 5. The header method
// must have run before, and the trailer method after the last title.
QString TFxBancoSantander::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    // A kind the movement table does not hold comes back as 01, so such a title is written as an
    // entry, with the full set of segments.
    const QString movimento = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    const bool registro = movimento == QLatin1String("01");

    const QString agencia =
        layout::Num(SomenteNumeros(c.Agencia()) + SomenteNumeros(c.AgenciaDigito), 5, "agência");
    const QString contaDigitos = SomenteNumeros(c.Conta());
    // Nine digits and the check digit make the ten characters that segment P takes as Fixo, twice.
    // A longer account keeps its last nine digits: 0012345678 becomes 012345678. An account with
    // no check digit gets 0, which keeps the width.
    const QString conta =
        layout::Num(contaDigitos.right(9), 9, "conta") +
        layout::Num(SomenteNumeros(c.ContaDigito).isEmpty() ? QStringLiteral("0")
                                                            : SomenteNumeros(c.ContaDigito),
                    1, "dígito da conta");
    // The field in segment P is 13 wide, so with the check digit appended the number itself has 12
    // positions. LerRetorno240 uses the same 12 and 13 when it reads the number back.
    const QString nossoNumero = titulo.NossoNumero() + CalcularDigitoVerificador(titulo);
    const QString especie = DefineEspecieDoc(titulo);

    QString codigoJuros = CodigoMoraJurosRemessa(titulo).left(1);
    QString dataJuros = QStringLiteral("00000000");
    // The test is made on whole cents, as the field cannot show less: 0.004 rounds to 0 and counts
    // as no interest, 0.01 counts as interest.
    const bool comJuros = std::round(titulo.ValorMoraJuros * 100) > 0;
    if (comJuros) {
        dataJuros = DataMoraJurosRemessa(titulo, QStringLiteral("ddmmyyyy"));
    } else {
        // Without interest the code becomes 3 whatever the title said, and the date stays at eight
        // zeros, so that code, date and value agree.
        codigoJuros = QStringLiteral("3");
    }
    // Code 2 has its own formatting of the value. The choice must follow the step above, since a
    // title without interest has had its code changed to 3 by then and takes the plain amount.
    const QString juros = codigoJuros == QLatin1String("2")
                              ? FormatarValorMoraJuros(15, titulo)
                              : layout::Escalado(titulo.ValorMoraJuros, 15, "juros de mora");
    // An invalid write-off instruction throws here, before a sequence number is taken, so the
    // refused title leaves no gap in the count.
    const QString protesto = CodigoProtestoBaixa240(titulo);
    // Days between the write-off date and the due date, in two digits. A title without a write-off
    // date writes 00.
    const QString diasBaixa =
        titulo.DataBaixa > 0
            ? layout::Num(DiasEntre(titulo.DataBaixa, titulo.Vencimento()), 2, "dias para baixa")
            : QStringLiteral("00");
    // The segment Q field has one position, so only the last character of the code is kept: 02
    // becomes 2.
    const QString tipoPagador = CodigoTipoPagador(titulo).right(1);
    // The document decides, not the name: a guarantor with a name but no CNPJ/CPF goes with type
    // 0.
    const bool avalistaDocumento = !avalista.CNPJCPF.trimmed().isEmpty();
    const QString tipoAvalista =
        avalistaDocumento ? CodigoTipoAvalista(titulo) : QStringLiteral("0");
    // Only digits count, so 12345-678 goes as 12345678.
    const QString cep = layout::Num(SomenteNumeros(sacado.CEP), 8, "CEP do sacado");

    using enum TipoCampoCnab;
    // Adds one before returning, so the first record after a restart is number 1 and fpQtdRegsLote
    // ends equal to the detail records numbered. Call it exactly once for each record appended, in
    // the order of the file; the trailers depend on that.
    auto sequencia = [this]() { return ++fpQtdRegsLote; };
    // Positions 1-8 of the records built here by hand, Y-03 and S. The last character is the
    // record type 3 that LerRetorno240 also looks for at position 8.
    const QString inicio = QStringLiteral("03300013");

    febraban240::TituloP dp;
    dp.carteira = CodigoCaracteristicaTitulo(titulo);
    dp.cadastramento = CodigoFormaCadastramento();
    dp.tipoDocumento = CodigoTipoDocumento();
    dp.numeroDocumento = titulo.NumeroDocumento;
    dp.valor = titulo.ValorDocumento();
    dp.aceite = titulo.Aceite == atSim;
    dp.dataEmissao = titulo.DataDocumento;
    dp.codigoJuros = codigoJuros;
    dp.valorDesconto = titulo.ValorDesconto;
    dp.valorIOF = titulo.ValorIOF;
    dp.valorAbatimento = titulo.ValorAbatimento;
    dp.usoEmpresa = titulo.SeuNumero;
    // Branch and account twice, the number with its digit; protest and write-off in one group.
    QStringList registros;
    // The due date goes as zeros for kind 31, and also when the title has none. The protest group
    // fills 221-224 and the days for write-off 226-227, with a zero between them.
    registros.append(febraban240::SegmentoP(
        Registro(240, QStringLiteral("segmento P")), {}, {fpNumero, sequencia(), "P", movimento},
        dp,
        {
            {18, 5, Fixo, agencia, "agência"},
            {23, 10, Fixo, conta, "conta"},
            {33, 10, Fixo, conta, "conta cobrança"},
            {43, 2, Brancos},
            {45, 13, Num, nossoNumero, "nosso número"},
            {61, 2, Brancos},
            {78, 8, Fixo,
             especie == QLatin1String("31") ? QStringLiteral("00000000")
                                            : DataOito(titulo.Vencimento()),
             "vencimento"},
            {107, 2, Num, especie, "espécie do título"},
            {119, 8, Fixo, dataJuros, "data de juros"},
            {127, 15, Fixo, juros, "juros de mora"},
            {142, 1, Num, CodigoDescontoRemessa(titulo), "código do desconto"},
            {143, 8, Fixo, DefineDataDesconto(titulo, QStringLiteral("ddmmyyyy")),
             "data do desconto"},
            {221, 4, Fixo, protesto, "protesto e baixa"},
            {225, 1, Zeros},
            {226, 2, Fixo, diasBaixa, "dias para baixa"},
            {228, 2, Zeros},
            {230, 11, Brancos},
        }));
    // The payer, the fine, the messages and the PIX key go only with an entry. For another
    // movement the title is segment P alone.
    if (registro) {
        febraban240::Pagador pq = Pagador240(sacado);
        // These assignments come after Pagador240 so that the values prepared above, and the
        // trimmed texts, are the ones that reach the record.
        pq.tipoInscricao = tipoPagador;
        pq.nome = sacado.NomeSacado.trimmed();
        pq.bairro = sacado.Bairro.trimmed();
        pq.cep = cep;
        pq.cidade = sacado.Cidade.trimmed();
        pq.tipoInscricaoAvalista = tipoAvalista;
        registros.append(febraban240::SegmentoQ(Registro(240, QStringLiteral("segmento Q")),
                                                {fpNumero, sequencia(), "Q", movimento}, pq,
                                                {{210, 12, Zeros}, {222, 19, Brancos}}));
        const bool comMulta = titulo.PercentualMulta > 0;
        // A second or third discount needs both a kind and a value above zero. A kind with value
        // zero is treated as no discount and does not bring segment R into the file.
        const bool comDesconto2 =
            titulo.TipoDesconto2 != tdNaoConcederDesconto && titulo.ValorDesconto2 > Currency();
        const bool comDesconto3 =
            titulo.TipoDesconto3 != tdNaoConcederDesconto && titulo.ValorDesconto3 > Currency();
        // value() gives an empty string for an index past the end, so a short or empty message
        // list needs no size check. Lines from the third on do not count here, as they travel in
        // segment S.
        const bool comMensagem =
            !titulo.Mensagem.value(0).isEmpty() || !titulo.Mensagem.value(1).isEmpty();
        // Segment R is left out when it would have nothing to tell, and then takes no sequence
        // number either.
        if (comMulta || comDesconto2 || comDesconto3 || comMensagem) {
            febraban240::TituloR dr;
            if (comDesconto2) {
                dr.codigoDesconto2 = TipoDescontoToString(titulo.TipoDesconto2);
                dr.dataDesconto2 = titulo.DataDesconto2;
                dr.valorDesconto2 = titulo.ValorDesconto2;
            }
            if (comDesconto3) {
                dr.codigoDesconto3 = TipoDescontoToString(titulo.TipoDesconto3);
                dr.dataDesconto3 = titulo.DataDesconto3;
                dr.valorDesconto3 = titulo.ValorDesconto3;
            }
            if (comMulta) {
                // PercentualMulta is sent in both cases; the code says how to read it. A value of
                // 2 is a fixed amount under code 1 and two percent under code 2.
                dr.codigoMulta = titulo.MultaValorFixo ? QStringLiteral("1") : QStringLiteral("2");
                dr.dataMulta = titulo.DataMulta;
                dr.multa = titulo.PercentualMulta;
            }
            // The first two message lines take 2 x 40 = 80 characters, at 100-179.
            registros.append(febraban240::SegmentoR(
                Registro(240, QStringLiteral("segmento R")),
                {fpNumero, sequencia(), "R", movimento}, dr,
                {
                    {100, 80, Alfa, Linhas40(titulo.Mensagem, 0, 2), "mensagens 1 e 2"},
                    {180, 61, Brancos},
                }));
        }
        // Y-03 goes only for a beneficiary with a PIX key type. The key at 82-158 and the txid at
        // 159-193 are the same columns LerRetorno240 reads from a returned Y-03.
        if (c.PIX.TipoChavePIX != tchNenhuma) {
            registros.append(
                Registro(240, QStringLiteral("segmento Y-03"))
                    .Montar({
                        {1, 8, Fixo, inicio, "banco, lote e registro"},
                        {9, 5, Num, sequencia(), "sequencial do registro"},
                        {14, 1, Fixo, "Y", "segmento"},
                        {15, 1, Brancos},
                        {16, 2, Num, movimento, "movimento"},
                        {18, 2, Fixo, "03", "identificação do registro opcional"},
                        {20, 61, Brancos},
                        {81, 1, Fixo, CodigoTipoChavePix(c.PIX.TipoChavePIX), "tipo da chave PIX"},
                        {82, 77, Livre, c.PIX.Chave, "chave PIX"},
                        {159, 35, Livre, titulo.QrCode.txId, "txid"},
                        {194, 47, Brancos},
                    }));
        }
        // Written for each entry, even when the messages are blank. Line indexes 2 to 6 take 5 x
        // 40 = 200 characters, at 19-218, carrying on from the two lines in segment R.
        registros.append(
            Registro(240, QStringLiteral("segmento S"))
                .Montar({
                    {1, 8, Fixo, inicio, "banco, lote e registro"},
                    {9, 5, Num, sequencia(), "sequencial do registro"},
                    {14, 1, Fixo, "S", "segmento"},
                    {15, 1, Brancos},
                    {16, 2, Num, movimento, "movimento"},
                    {18, 1, Fixo, "2", "tipo de impressão"},
                    {19, 200, Alfa, Linhas40(titulo.Mensagem, 2, 5), "mensagens 3 a 7"},
                    {219, 22, Brancos},
                }));
    }
    return registros.join(QStringLiteral("\r\n"));
}

QString TFxBancoSantander::GerarRegistroTrailler240(const QStringList&) {
    // The destructor restarts the counters when the method is left, also when building a trailer
    // throws. It runs after both trailers have read fpQtdRegsLote; a restart written before them
    // would make the totals wrong.
    struct Reinicio {
        TFxBancoClass* b;
        ~Reinicio() { b->ReiniciarContadores(); }
    } reinicio{this};
    using enum TipoCampoCnab;
    // The total of the batch includes its own header and trailer: 5 detail records give 7.
    const QString lote =
        febraban240::TrailerLote(Registro(240, QStringLiteral("trailer de lote CNAB 240")),
                                 fpNumero, fpQtdRegsLote + 2, {}, {{24, 217, Brancos}});
    // The total of the file adds the file header and trailer as well: the same 5 detail records
    // give 9.
    const QString arquivo =
        febraban240::TrailerArquivo(Registro(240, QStringLiteral("trailer de arquivo CNAB 240")),
                                    fpNumero, fpQtdRegsLote + 4, {{30, 211, Brancos}});
    return lote + QStringLiteral("\r\n") + arquivo;
}

void TFxBancoSantander::LerRetorno240(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    // The fallback of -1 cannot equal a bank number. The check precedes any change to the
    // component, so a file of another bank leaves the loaded titles and the beneficiary as they
    // were.
    if (header.Inteiro(1, 3, -1) != fpNumero) {
        throw EFxBoleto(boleto.NomeArqRetorno +
                        QStringLiteral("não é um arquivo de retorno do banco\r\n") + fpNome);
    }
    const QString agencia = header.Aparado(33, 4);
    // Nine digits are read and filled with zeros to 11: 012345678 becomes 00012345678.
    const QString conta = SomenteNumeros(header.Copiar(38, 9)).rightJustified(11, QChar('0'));
    const bool cpf = header.Inteiro(17, 1, 0) == 1;
    // The document is right-aligned in its field, so both forms end at position 32: 11 digits of a
    // CPF from 22, 14 of a CNPJ from 19.
    const QString documento = cpf ? header.Copiar(22, 11) : header.Copiar(19, 14);
    // Without this option the beneficiary set in the component stays untouched by the file.
    if (boleto.LeCedenteRetorno) {
        c.Nome = header.Aparado(73, 30);
        c.CodigoCedente = header.Copiar(53, 9);
        c.SetCNPJCPF(documento);
        c.SetAgencia(agencia);
        c.AgenciaDigito = header.Copiar(37, 1);
        c.SetConta(conta);
        c.ContaDigito = header.Copiar(47, 1);
        c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    }
    boleto.ListadeBoletos.Clear();
    // A date field of zeros gives 0 and is not passed to Data.
    boleto.DataArquivo = header.Inteiro(144, 8, 0) > 0 ? header.Data(144, 4) : 0;
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(158, 6, 0));

    TamanhoNossoNumero restaura(*this, fpTamanhoMaximoNossoNum);
    // Thirteen characters take the number with its check digit, twelve leave the digit out. From
    // position 41 even the longer one ends at 53, just before the portfolio code at 54. The
    // maximum length is set to match before the first title is created.
    const int tamanho = boleto.LerNossoNumeroCompleto ? 13 : 12;
    fpTamanhoMaximoNossoNum = tamanho;
    // Title of the latest segment T. It outlives each pass of the loop, which is how U and Y lines
    // find the title they belong to.
    TFxTitulo* t = nullptr;
    // The first line was read above and the last is passed over as the file trailer. Batch headers
    // and trailers fall out by the record type at position 8.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        if (linha.Copiar(8, 1) != QLatin1String("3")) {
            continue;
        }
        const QString segmento = linha.Copiar(14, 1);
        if (segmento == QLatin1String("T")) {
            t = boleto.CriarTituloNaLista();
            const int n = static_cast<int>(linha.Inteiro(16, 2, 0));
            // Movements whose positions 209-218 are read as reasons; for other codes those
            // positions are ignored.
            static const int kComMotivo[] = {3, 6, 9, 17, 26, 30};
            bool comMotivo = false;
            for (int k : kComMotivo) {
                comMotivo = comMotivo || n == k;
            }
            // These codes get their kind here, without passing through CodOcorrenciaToTipo. The
            // kind must be settled before the rest of the line is read, since strictness and the
            // reason texts depend on it.
            switch (n) {
                case 3:
                    t->OcorrenciaOriginal.Tipo = toRetornoRegistroRecusado;
                    break;
                case 26:
                    t->OcorrenciaOriginal.Tipo = toRetornoInstrucaoRejeitada;
                    break;
                case 30:
                    t->OcorrenciaOriginal.Tipo = toRetornoAlteracaoDadosRejeitados;
                    break;
                case 51:
                    t->OcorrenciaOriginal.Tipo = toRetornoTituloDDAReconhecidoPagador;
                    break;
                case 52:
                    t->OcorrenciaOriginal.Tipo = toRetornoTituloDDANaoReconhecidoPagador;
                    break;
                case 53:
                    t->OcorrenciaOriginal.Tipo = toRetornoTituloDDARecusadoCIP;
                    break;
                default:
                    t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(n);
                    break;
            }
            linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
            t->SetNossoNumero(linha.Copiar(41, tamanho));
            t->NumeroDocumento = linha.Copiar(55, 15);
            t->SeuNumero = linha.Copiar(101, 25);
            t->SetCarteira(linha.Copiar(54, 1));
            // A settlement line has its due date read even when the field is zero, while other
            // lines skip a zero field. In both cases only a date above zero reaches the title.
            if (linha.Inteiro(70, 8, 0) > 0 || linha.Estrita()) {
                const TDateTime v = linha.Data(70, 4);
                if (v > 0) {
                    t->SetVencimento(v);
                }
            }
            t->SetValorDocumento(linha.Valor(78, 15));
            t->ValorDespesaCobranca = linha.Valor(194, 15);
            // Anything but 1 is taken as a company. Both documents end at position 143: 15
            // characters from 129, or the 11 of a CPF from 133.
            if (linha.Copiar(128, 1) != QLatin1String("1")) {
                t->Sacado.TipoPessoa = pJuridica;
                t->Sacado.CNPJCPF = linha.Aparado(129, 15);
            } else {
                t->Sacado.TipoPessoa = pFisica;
                t->Sacado.CNPJCPF = linha.Aparado(133, 11);
            }
            t->Sacado.NomeSacado = linha.Aparado(144, 40);
            if (comMotivo) {
                // Five reasons of two digits, at 209, 211, 213, 215 and 217. A 00 is skipped
                // without ending the search, so 03001200 gives reasons 03 and 12. Code and
                // description are appended together, so the same index in both lists speaks of the
                // same reason.
                for (int pos = 209; pos <= 217; pos += 2) {
                    const int motivo = static_cast<int>(linha.Inteiro(pos, 2, 0));
                    if (motivo > 0) {
                        t->MotivoRejeicaoComando.append(linha.Copiar(pos, 2));
                        t->DescricaoMotivoRejeicaoComando.append(
                            CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, motivo));
                    }
                }
            }
            continue;
        }
        if (segmento != QLatin1String("U") && segmento != QLatin1String("Y")) {
            continue;
        }
        // A U or Y line before the first T has no title to complete, so reading stops with the
        // line number in the message.
        if (t == nullptr) {
            throw EFxBoleto(QStringLiteral("Linha %1 do arquivo de retorno: segmento %2 antes de "
                                           "qualquer segmento T.")
                                .arg(linha.Numero())
                                .arg(segmento));
        }
        if (segmento == QLatin1String("U")) {
            // Strictness belongs to the line object, which is new on each pass, so the setting
            // made on segment T has to be repeated here.
            linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
            LerValoresSegmentoU240(linha, *t);
            LerDatasSegmentoU240(linha, *t, 8);
        } else if (linha.Copiar(18, 2) == QLatin1String("03")) {
            const QString url = linha.Aparado(82, 77);
            const QString txId = linha.Aparado(159, 35);
            // Both texts are needed to build the QR code; with either one blank the title's QR
            // code is left alone.
            if (!url.isEmpty() && !txId.isEmpty()) {
                t->QrCode.PIXQRCodeDinamico(url, txId, *t);
            }
        }
    }
}

// Pairs the places where the return names the beneficiary with the values the component holds. The
// format is told by the length of the first line, not by the configured layout, and an empty file
// takes the CNAB 400 path.
TabelaBeneficiarioRetorno TFxBancoSantander::BeneficiarioRetorno(const QStringList& retorno) {
    using I = ItemBeneficiario;
    using platform::fxutil::SomenteNumeros;
    const TFxCedente& c = Cedente();
    if (retorno.isEmpty() || retorno[0].size() != 240) {
        // CNAB 400: the first detail's CNPJ/CPF (7-17 of a CPF), agency (18-21) and account
        // (22-29, its last digit at 384), then the header's beneficiary code (109-117).
        TabelaBeneficiarioRetorno t;
        // value(1) gives an empty string when there is no detail line, and the document is then
        // placed as a CNPJ.
        const QString primeiro = retorno.value(1);
        const bool cpf = primeiro.mid(1, 2) == QLatin1String("01");
        // mid counts from 0, so the type tested above is at positions 2-3 of the line. The
        // document ends at 17 either way: 11 characters from 7 or 14 from 4.
        t.Definir({I::Documento, 1, cpf ? 7 : 4, cpf ? 11 : 14, Documento(c.CNPJCPF())});
        t.Definir({I::Agencia, 1, 18, 4, SomenteNumeros(c.Agencia())});
        t.Definir({I::Conta, 1, 22, 8, SomenteNumeros(c.Conta()), {}, 384, 1});
        t.Definir({I::Convenio, 0, 109, 9, c.CodigoCedente});
        return t;
    }
    TabelaBeneficiarioRetorno t = TFxBancoClass::BeneficiarioRetorno(retorno);
    // Branch, account and beneficiary code use the header columns that LerRetorno240 reads, so a
    // change of column must be made in both methods.
    t.Definir({I::Agencia, 0, 33, 4, SomenteNumeros(c.Agencia())});
    t.Definir({I::Conta, 0, 38, 9, SomenteNumeros(c.Conta())});
    t.Definir({I::Convenio, 0, 53, 9, c.CodigoCedente});
    return t;
}

}  // namespace banking
