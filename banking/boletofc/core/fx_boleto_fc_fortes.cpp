/*
 * Turns the titles of a linked bank-slip component into a prepared report and hands it to an
 * output function. Imprimir runs the base checks, picks the output, calls Preparar and passes on
 * the report with the settings from Saida. Preparar fills one dataset row per title through
 * PreencherCampos, which does the text formatting, and reports progress as it goes. Output and
 * progress can be set on the object; otherwise the shared defaults, installed through the static
 * setters, are used. This keeps windows and printers out of this code.
 */
#include "banking/boletofc/core/fx_boleto_fc_fortes.h"

#include "banking/boleto/core/fx_boleto.h"
#include "banking/boletofc/core/layout_boleto.h"
#include "banking/cnab/core/campos_cnab.h"
#include "platform/fxutil/formatadores.h"
#include "platform/report/report_engine.h"

namespace banking {

using platform::report::PreparedReport;
using platform::report::ReportData;
using platform::report::ReportDataset;

namespace {

// A static inside a function is created on first use, so the default can be installed during
// start-up without depending on the order in which other statics are built. It stays empty until
// then, and Imprimir tests for that.
TImpressaoBoletoFC& ImpressaoPadrao() {
    static TImpressaoBoletoFC impressao;
    return impressao;
}

TProgressoBoletoFC& ProgressoPadrao() {
    static TProgressoBoletoFC progresso;
    return progresso;
}

// A date of zero or less counts as not filled in and prints as blank.
QString Data(TDateTime data) {
    return data > 0 ? FormatarDataCnab(data, QStringLiteral("dd/mm/yyyy")) : QString();
}

QString RotuloDocumento(TFxPessoa tipo) {
    switch (tipo) {
        case pFisica:
            return QStringLiteral("CPF: ");
        case pJuridica:
            return QStringLiteral("CNPJ: ");
        default:
            return QStringLiteral("DOC.: ");
    }
}

// CPF mask for 11 digits or letters, CNPJ mask for 14, otherwise as stored.
QString DocumentoMascarado(const QString& documento) {
    return platform::fxutil::FormatarCPFouCNPJ(documento);
}

// A template because the payer and the guarantor are separate types that share these field names.
// The separators are written even when the parts between them are empty.
template <typename Pessoa>
QString EnderecoPessoa(const Pessoa& p) {
    return p.Logradouro + QStringLiteral(" ") + p.Numero + QStringLiteral(" ") + p.Complemento +
           QStringLiteral(" - ") + p.Bairro + QStringLiteral(", ") + p.Cidade +
           QStringLiteral(" / ") + p.UF + QStringLiteral(" - ") + p.CEP;
}

}  // namespace

void TFxBoletoFCFortes::DefinirImpressaoPadrao(TImpressaoBoletoFC impressao) {
    ImpressaoPadrao() = std::move(impressao);
}

void TFxBoletoFCFortes::DefinirProgressoPadrao(TProgressoBoletoFC progresso) {
    ProgressoPadrao() = std::move(progresso);
}

TCamposBoleto TFxBoletoFCFortes::PreencherCampos(const TFxTitulo& titulo) const {
    TFxBoleto& boleto = titulo.FxBoleto();
    TFxBanco& banco = boleto.Banco();
    const TFxCedente& cedente = boleto.Cedente();
    TCamposBoleto c;
    // Band 1.
    c.NossoNumero = banco.MontarCampoNossoNumero(titulo);
    c.CodigoCedente = banco.MontarCampoCodigoCedente(titulo);
    c.Carteira = banco.MontarCampoCarteira(titulo);
    const QString rotuloCedente = RotuloDocumento(cedente.TipoInscricao());
    // Works on a copy: the standard messages are added for this print only, so printing the same
    // title again does not pile them up in titulo.Mensagem.
    QStringList mensagem = titulo.Mensagem;
    boleto.AdicionarMensagensPadroes(titulo, mensagem);
    CarregaLogo(c.Logo, banco.Numero());
    // The number is padded to three digits and a check digit above 9 becomes X: bank 77 with digit
    // 9 gives "077-9", and with digit 10 it would give "077-X".
    c.Banco = QStringLiteral("%1-").arg(banco.Numero(), 3, 10, QChar('0')) +
              (banco.Digito() > 9 ? QStringLiteral("X") : QString::number(banco.Digito()));
    c.LocalPagamento = titulo.LocalPagamento;
    c.Vencimento = Data(titulo.Vencimento());
    c.Cedente = cedente.Nome + QStringLiteral(" - ") + rotuloCedente + cedente.CNPJCPF();
    c.DataDocumento = Data(titulo.DataDocumento);
    c.NumeroDocumento = titulo.NumeroDocumento;
    c.EspecieDoc = titulo.EspecieDoc;
    c.Aceite = AceiteTexto(titulo);
    // Without a processing date the slip shows the component's current date, taken from Agora
    // rather than straight from the system clock.
    c.DataProcessamento = titulo.DataProcessamento > 0
                              ? Data(titulo.DataProcessamento)
                              : boleto.Agora().date().toString(QStringLiteral("dd/MM/yyyy"));
    c.UsoBanco = titulo.UsoBanco;
    c.Especie = titulo.EspecieMod.trimmed().isEmpty() ? QStringLiteral("R$") : titulo.EspecieMod;
    // A zero or negative amount leaves the box blank instead of printing 0,00.
    c.ValorDocumento = titulo.ValorDocumento() > Currency()
                           ? FormatarValorMilhar(titulo.ValorDocumento())
                           : QString();
    c.CIP = banco.CIP;
    const TFxSacado& s = titulo.Sacado;
    c.Sacado = s.NomeSacado;
    c.EnderecoSacado = EnderecoPessoa(s);
    c.DocumentoSacado = DocumentoMascarado(s.CNPJCPF);
    const TFxSacadoAvalista& a = s.SacadoAvalista;
    // The name decides: without it both guarantor lines stay empty, even if a document or address
    // is filled in.
    if (!a.NomeAvalista.isEmpty()) {
        c.Avalista = a.NomeAvalista + QStringLiteral(" - ") + RotuloDocumento(a.TipoPessoa) +
                     QStringLiteral(" ") + DocumentoMascarado(a.CNPJCPF);
        c.EnderecoAvalista = EnderecoPessoa(a);
    }
    c.Instrucoes = mensagem.join(QChar('\n'));
    c.Orientacoes = banco.OrientacoesBanco().join(QChar('\n'));
    c.EnderecoCedente =
        cedente.Logradouro + QStringLiteral(",") + cedente.NumeroRes + QStringLiteral(" ") +
        (cedente.Complemento.isEmpty() ? QString() : cedente.Complemento + QStringLiteral(" ")) +
        cedente.Bairro + QStringLiteral(", ") + cedente.Cidade + QStringLiteral("/") + cedente.UF +
        QStringLiteral(" ") + cedente.CEP + QStringLiteral(" Fone: ") + cedente.Telefone;
    c.SoftwareHouse = SoftwareHouse;
    // Band 2.
    c.CodigoBarras = banco.MontarCodigoBarras(titulo);
    // Built from the barcode just computed, so the two lines must stay in this order.
    c.LinhaDigitavel = banco.MontarLinhaDigitavel(c.CodigoBarras, titulo);
    c.Pix = titulo.QrCode.emv.trimmed().isEmpty() ? QString() : titulo.QrCode.emv;
    return c;
}

PreparedReport TFxBoletoFCFortes::Preparar() {
    // The qualified name calls the base version directly. A plain Imprimir() would dispatch to the
    // override below, which calls Preparar again without end. The checks come before FxBoleto() is
    // dereferenced.
    TFxBoletoFCClass::Imprimir();
    TFxBoleto& boleto = *FxBoleto();
    if (LayOut != lPadrao) {
        throw EFxBoleto(QStringLiteral("Layout de boleto não disponível"));
    }
    const TFxTipoCobranca tipo = boleto.Banco().TipoCobranca();
    // Both Bradesco types share one variant of the layout; the other banks get the standard one.
    platform::report::ReportDefinition definicao =
        layout_boleto::Definicao(tipo == cobBradesco || tipo == cobBradescoSICOOB);
    definicao.page.marginTop = MargemSuperior;
    definicao.page.marginBottom = MargemInferior;
    definicao.page.marginLeft = MargemEsquerda;
    definicao.page.marginRight = MargemDireita;
    definicao.name = Saida().TituloRelatorio;

    auto dados = std::make_shared<ReportDataset>(QString::fromLatin1(layout_boleto::kDataset),
                                                 layout_boleto::Campos());
    auto adicionar = [&](const TFxTitulo& titulo) {
        const TCamposBoleto c = PreencherCampos(titulo);
        // Values are matched to columns by position, so this list must keep the order of
        // layout_boleto::Campos(). Swapping two text fields here would compile and print them in
        // each other's place.
        dados->AppendRow({c.Logo,
                          c.Banco,
                          c.LocalPagamento,
                          c.Cedente,
                          c.EnderecoCedente,
                          c.DataDocumento,
                          c.NumeroDocumento,
                          c.EspecieDoc,
                          c.Aceite,
                          c.DataProcessamento,
                          c.UsoBanco,
                          c.Carteira,
                          c.Especie,
                          c.Instrucoes,
                          c.Vencimento,
                          c.CodigoCedente,
                          c.NossoNumero,
                          c.ValorDocumento,
                          c.Sacado,
                          c.EnderecoSacado,
                          c.DocumentoSacado,
                          c.Avalista,
                          c.EnderecoAvalista,
                          c.Orientacoes,
                          c.SoftwareHouse,
                          c.LinhaDigitavel,
                          c.CodigoBarras,
                          c.CIP,
                          c.Pix});
    };
    const TProgressoBoletoFC semProgresso;
    // With progress switched off this refers to an empty function, so the tests on progresso below
    // skip the calls. The object's own function wins over the installed default.
    const TProgressoBoletoFC& progresso =
        !MostrarProgresso ? semProgresso : (Progresso ? Progresso : ProgressoPadrao());
    // A negative index means the whole list; zero or more means that single title, counted from 0.
    const int total = IndiceImprimirIndividual >= 0 ? 1 : boleto.ListadeBoletos.Count();
    int feitos = 0;
    if (progresso) {
        progresso(0, total);
    }
    auto avancar = [&] {
        ++feitos;
        if (progresso) {
            progresso(feitos, total);
        }
    };
    try {
        if (IndiceImprimirIndividual >= 0) {
            // The check sits inside the try so that a bad index also closes the progress. In a
            // list of 3 the valid indexes are 0 to 2.
            if (IndiceImprimirIndividual >= boleto.ListadeBoletos.Count()) {
                throw EFxBoleto(
                    QStringLiteral("Boleto %1 não está na lista").arg(IndiceImprimirIndividual));
            }
            adicionar(boleto.ListadeBoletos[IndiceImprimirIndividual]);
            avancar();
        } else {
            for (const auto& titulo : boleto.ListadeBoletos) {
                adicionar(*titulo);
                avancar();
            }
        }
    } catch (...) {
        // The progress ends also when a title cannot be filled.
        if (progresso && feitos < total) {
            // Jumps to the end so that a progress display waiting for the total can finish. If the
            // second of 3 titles fails, the calls are 0, 1 and then 3 of 3. The test on feitos
            // avoids reporting the end twice, and the exception goes on to the caller.
            progresso(total, total);
        }
        throw;
    }
    ReportData data;
    data.Add(dados);
    // Uses the same clock as the processing date on the slips.
    data.printedAt = boleto.Agora();
    return platform::report::PrepareReport(definicao, data);
}

// Works without a linked component too: the job title then has no bank name after "boleto ".
// Preparar also takes the report name from here, so it is empty while previewing.
TSaidaBoletoFC TFxBoletoFCFortes::Saida() const {
    TSaidaBoletoFC s;
    s.TituloRelatorio = MostrarPreview ? QString() : TituloRelatorio();
    s.TituloTrabalho =
        QStringLiteral("boleto ") + (FxBoleto() ? FxBoleto()->Banco().Nome() : QString());
    s.TituloPreview = TituloPreview;
    s.PrinterName = PrinterName.trimmed();
    s.ArquivoPdf = NomeArquivo();
    s.NumCopias = NumCopias;
    s.MostrarPreview = MostrarPreview;
    s.MostrarSetup = MostrarSetup;
    s.MostrarProgresso = MostrarProgresso;
    return s;
}

void TFxBoletoFCFortes::Imprimir() {
    TFxBoletoFCClass::Imprimir();
    // The output is chosen and tested before any title is prepared, so a program without one fails
    // at once and shows no progress first.
    const TImpressaoBoletoFC& impressao = Impressao ? Impressao : ImpressaoPadrao();
    if (!impressao) {
        throw EFxBoleto(QStringLiteral("Impressão de boletos indisponível neste programa"));
    }
    // Repeats the base checks, because Preparar can also be called on its own.
    const PreparedReport relatorio = Preparar();
    impressao(relatorio, Saida());
}

}  // namespace banking
