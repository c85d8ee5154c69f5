// Inter layout: identity, nosso número by wallet and its digit, barcode, printed fields, the
// remittance file name, the CNAB 400 remittance (detail and record "3") and return, and the
// occurrence tables it shares with BS2 and Vórtx.
#include "banking/inter/core/fx_banco_inter.h"

#include <QDir>
#include <QFileInfo>

#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_ocorrencias_inter.h"
#include "banking/boleto/core/fx_remessa400_cobranca.h"
#include "banking/boleto/core/fx_retorno400_cobranca.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/digitos_verificadores.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// Compares with '0' to '9' directly, so digits of other scripts are refused too. An empty text
// passes, as there is nothing in it to refuse.
bool SoDigitos(const QString& texto) {
    for (QChar ch : texto) {
        if (ch < QChar('0') || ch > QChar('9')) {
            return false;
        }
    }
    return true;
}

// Wallet 112 is the case that splits this layout: its numbers have eleven digits with the check
// digit included, while other wallets have ten digits and a digit worked out here. Blanks around
// the wallet don't matter to the test.
bool Carteira112(const TFxTitulo& titulo) {
    return titulo.Carteira().trimmed() == QLatin1String("112");
}

// Parts joined by single spaces, empty ones left out.
QString Juntar(std::initializer_list<QString> partes) {
    QStringList lista;
    for (const QString& p : partes) {
        // Runs of blanks inside a part shrink to one, and a part of blanks alone counts as empty,
        // so a missing complement leaves no double space in the address.
        const QString t = p.simplified();
        if (!t.isEmpty()) {
            lista.append(t);
        }
    }
    return lista.join(QChar(' '));
}

// The species right-aligned in its two positions ("DM" as its code "01", "X" as " X"); an empty
// or longer one is refused rather than sent blank or cut into another species.
QString Especie(const TFxTitulo& titulo) {
    const QString especie = titulo.EspecieDoc.trimmed();
    // "DM" is translated before the length is looked at; as a two-letter species it would
    // otherwise go out as typed. Any other pair of characters goes unchanged.
    if (especie == QLatin1String("DM")) {
        return QStringLiteral("01");
    }
    if (especie.size() == 1) {
        return QChar(' ') + especie;
    }
    if (especie.size() != 2) {
        throw EFxBoleto(QStringLiteral("O campo espécie do documento (posições 148 e 149) não "
                                       "aceita a espécie %1.")
                            .arg(titulo.EspecieDoc));
    }
    return especie;
}

// Codes 1 to 3 are discounts by amount and 4 to 6 by percentage. A type outside the list, no
// discount among them, gives "0".
QString CodigoDesconto(TFxTipoDesconto tipo) {
    switch (tipo) {
        case tdValorFixoAteDataInformada:
            return QStringLiteral("1");
        case tdValorAntecipacaoDiaCorrido:
            return QStringLiteral("2");
        case tdValorAntecipacaoDiaUtil:
            return QStringLiteral("3");
        case tdPercentualAteDataInformada:
            return QStringLiteral("4");
        case tdPercentualSobreValorNominalDiaCorrido:
            return QStringLiteral("5");
        case tdPercentualSobreValorNominalDiaUtil:
            return QStringLiteral("6");
        default:
            return QStringLiteral("0");
    }
}

}  // namespace

TFxBancoInter::TFxBancoInter(TFxBanco* AOwner)
    : TFxBancoCobrancaInter(AOwner, "INTER", 77, 9, "Não permitido para o layout deste banco.") {}

FabricaLayout RegistrarLayoutInter() {
    return RegistrarLayout(cobBancoInter,
                           [](TFxBanco* dono) { return std::make_unique<TFxBancoInter>(dono); });
}

QString TFxBancoInter::GetLocalPagamento() {
    return QStringLiteral("Pagavel em qualquer banco até o vencimento.");
}

// Must agree with NossoNumeroDoTamanho, which applies the same 11 or 10 when the number is
// written.
int TFxBancoInter::CalcularTamMaximoNossoNumero(const QString& carteira, const QString&,
                                                const QString&) {
    // The size follows each title's wallet; the layout keeps none of its own.
    return carteira.trimmed() == QLatin1String("112") ? 11 : 10;
}

// Gives the number at its full width for the slip, the digit, the barcode and the remittance.
// Punctuation is dropped first, then zeros are put in front: "123-4" becomes 0000001234, or
// 00000001234 in wallet 112.
QString TFxBancoInter::NossoNumeroDoTamanho(const TFxTitulo& titulo) const {
    const int tamanho = Carteira112(titulo) ? 11 : 10;
    return CampoNumerico(SomenteNumeros(titulo.NossoNumero()), tamanho, "nosso número");
}

// Works over branch, wallet and the ten-digit number as one text. The shown callers don't use it
// for wallet 112, where the last of the eleven digits is already the check digit.
QString TFxBancoInter::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    const QString texto = Cedente().Agencia() + titulo.Carteira() + NossoNumeroDoTamanho(titulo);
    // Non-digits would enter the digit as character codes.
    if (!SoDigitos(texto)) {
        throw EFxBoleto(
            QStringLiteral(
                "Os campos agência e carteira do nosso número aceitam apenas dígitos: %1")
                .arg(texto));
    }
    return QString::number(platform::fxutil::Modulo10(texto));
}

// The part after the hyphen comes from two sources. In wallet 112 the number 12345678901 prints as
// 1234567890-1, with its own eleventh digit; in other wallets all ten digits stand before the
// hyphen and the digit is calculated.
QString TFxBancoInter::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const QString nn = NossoNumeroDoTamanho(titulo);
    return c.Agencia() + c.AgenciaDigito + QChar('/') + titulo.Carteira() + QChar('/') +
           nn.left(10) + QChar('-') +
           (Carteira112(titulo) ? nn.mid(10, 1) : CalcularDigitoVerificador(titulo));
}

QString TFxBancoInter::MontarCampoCodigoCedente(const TFxTitulo&) {
    // The account is printed as held, without its separate digit, and the title plays no part.
    const TFxCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + QChar('/') + c.Conta();
}

QString TFxBancoInter::MontarCodigoBarras(const TFxTitulo& titulo) {
    // An empty number converts to zero and is refused as well. This matters for wallet 112, where
    // a title has no number until the bank gives it one, and a slip without it couldn't be matched
    // to a payment.
    if (SomenteNumeros(titulo.NossoNumero()).toLongLong() == 0) {
        throw EFxBoleto(QStringLiteral("Banco ") + fpNome +
                        QStringLiteral(" Nosso Número não Informado"));
    }
    const TFxCedente& c = Cedente();
    // Puts together the 43 digits without the general check digit: bank 3, currency 1, due factor
    // 4, amount 10, branch 4, wallet 3, beneficiary 7 and number 11. Wallet 112 brings all eleven
    // digits of the number itself; for the others the calculated digit is added below.
    QString texto = CampoNumerico(fpNumero, 3, "banco") + QChar('9') +
                    MontarFatorVencimento(titulo.Vencimento()) +
                    CampoValor(titulo.ValorDocumento(), 10, "valor do documento") +
                    CampoNumerico(c.Agencia().trimmed(), 4, "agência do código de barras") +
                    CampoNumerico(titulo.Carteira().trimmed(), 3, "carteira do código de barras") +
                    CampoNumerico(c.CodigoCedente.trimmed(), 7, "código do beneficiário") +
                    NossoNumeroDoTamanho(titulo);
    if (!Carteira112(titulo)) {
        texto += CalcularDigitoVerificador(titulo);
    }
    // The general check digit is worked out over the 43 digits and then put in as the fifth, which
    // makes 44. Inserting it earlier would make it count itself.
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

// Number 42 gives CI400_001_0000042.rem. The name is stored on the boleto before the check for an
// existing file, so it stays there even when the call throws.
QString TFxBancoInter::CalcularNomeArquivoRemessa() {
    TFxBoleto& boleto = FxBoleto();
    boleto.NomeArqRemessa = QStringLiteral("CI400_001_") +
                            CampoNumerico(boleto.NumeroArquivo, 7, "número do arquivo de remessa") +
                            QStringLiteral(".rem");
    const QString caminho = QDir(boleto.DirArqRemessa).filePath(boleto.NomeArqRemessa);
    // The bank names the file by its number: an existing file is never written over.
    if (QFileInfo::exists(caminho)) {
        throw EFxBoleto(
            QStringLiteral("O arquivo de remessa %1 já existe: informe outro número de remessa.")
                .arg(caminho));
    }
    return caminho;
}

void TFxBancoInter::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    ReiniciarContadores();
    // The 20 positions from 27 go blank in the header; the account travels in the details instead.
    remessa.append(HeaderInter400(numeroRemessa, {27, 20, TipoCampoCnab::Brancos}));
}

// Writes the title's detail (type 1) and, when there is a payer's e-mail or a guarantor's
// document, a second record (type 3). The header must be in the list before the first title,
// because the record numbers follow the list's size.
void TFxBancoInter::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    // Wallet "112" is numbered by the bank: eleven zeros go, the title keeps its number.
    const bool banco = Carteira112(titulo);
    // Both branches give eleven characters, the width of the field at 90: eleven zeros, or ten
    // digits and the check digit.
    const QString nossoNumero =
        banco ? QString(11, QChar('0'))
              : NossoNumeroDoTamanho(titulo) + CalcularDigitoVerificador(titulo);
    // Interest and fine each have one place for an amount and another for a rate, and a code that
    // says which one counts. These flags fill one place and leave the other at zero. A fine of 2
    // percent sends code "2", zeros in 67 to 79 and the rate in 80 to 83; a fixed fine sends "1"
    // and the reverse.
    const bool juros = titulo.ValorMoraJuros > 0;
    const bool jurosDia = juros && titulo.CodigoMoraJuros == cjValorDia;
    const bool multa = titulo.PercentualMulta > 0;
    const bool multaFixa = multa && titulo.MultaValorFixo;
    // Whole days between the due date and the last day for payment. Position 140 takes 30 or 60
    // and nothing else: a limit 45 days after the due date is written as 00, just like no limit.
    const int diasLimite = titulo.DataLimitePagto > 0
                               ? static_cast<int>(titulo.DataLimitePagto - titulo.Vencimento())
                               : 0;
    // A payer marked as neither person nor company gets type 99.
    const QString pessoa = sacado.TipoPessoa == pFisica     ? QStringLiteral("01")
                           : sacado.TipoPessoa == pJuridica ? QStringLiteral("02")
                                                            : QStringLiteral("99");
    // Decides the discount date alone: without both an amount and a date, positions 202 to 207 get
    // the empty date.
    const bool desconto = titulo.ValorDesconto > Currency() && titulo.DataDesconto > 0;
    using enum TipoCampoCnab;
    // The fields cover positions 1 to 400 without a gap, so changing one width means moving every
    // start after it. Account and digit lose their leading zeros before they are fitted into ten
    // positions: account 0001234567 with digit 8 has eleven digits, but 12345678 fits. The record
    // number is the size before the append plus one.
    remessa.append(
        Registro(400, QStringLiteral("de detalhe (tipo 1)"))
            .Montar({
                {1, 1, Fixo, "1", "tipo de registro"},
                {2, 19, Brancos},
                {21, 3, Num, titulo.Carteira().trimmed(), "carteira"},
                {24, 4, Fixo, "0001", "agência"},
                {28, 10, Num,
                 SemZerosAEsquerda(SomenteNumeros(c.Conta() + c.ContaDigito.trimmed())),
                 "conta e dígito"},
                {38, 25, Alfa, titulo.SeuNumero, "seu número"},
                {63, 3, Brancos},
                {66, 1, Fixo,
                 !multa      ? "0"
                 : multaFixa ? "1"
                             : "2",
                 "código da multa"},
                {67, 13, Fixo,
                 layout::Escalado(multaFixa ? titulo.PercentualMulta : 0, 13, "valor da multa"),
                 "valor da multa"},
                {80, 4, Fixo,
                 layout::Escalado(multa && !multaFixa ? titulo.PercentualMulta : 0, 4,
                                  "percentual da multa"),
                 "percentual da multa"},
                {84, 6, Data6, multa && titulo.DataMulta > 0 ? titulo.DataMulta : TDateTime(0),
                 "data da multa"},
                {90, 11, Fixo, nossoNumero, "nosso número"},
                {101, 8, Brancos},
                {109, 2, Fixo, "01", "código de ocorrência"},
                {111, 10, Alfa, titulo.NumeroDocumento, "número do documento"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 2, Num, diasLimite == 30 || diasLimite == 60 ? diasLimite : 0,
                 "dias para pagamento"},
                {142, 6, Brancos},
                {148, 2, Alfa, Especie(titulo), "espécie"},
                {150, 1, Fixo, "N", "aceite"},
                {151, 9, Brancos},
                {160, 1, Fixo,
                 !juros     ? "0"
                 : jurosDia ? "1"
                            : "2",
                 "código de juros"},
                {161, 13, Fixo,
                 layout::Escalado(jurosDia ? titulo.ValorMoraJuros : 0, 13, "juros por dia"),
                 "juros por dia"},
                {174, 4, Fixo,
                 layout::Escalado(juros && !jurosDia ? titulo.ValorMoraJuros : 0, 4,
                                  "taxa de juros (posições 174 a 177)"),
                 "taxa de juros"},
                {178, 6, Fixo, DataMoraJurosRemessa(titulo, QStringLiteral("ddmmyy")),
                 "data de juros"},
                {184, 1, Fixo, CodigoDesconto(titulo.TipoDesconto), "código do desconto"},
                {185, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {198, 4, Zeros},
                {202, 6, Data6, desconto ? titulo.DataDesconto : TDateTime(0), "data do desconto"},
                {208, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {221, 2, Fixo, pessoa, "tipo de inscrição do pagador"},
                {223, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do pagador"},
                {237, 40, Alfa, sacado.NomeSacado, "nome do pagador"},
                {277, 40, Alfa,
                 Juntar({sacado.Logradouro, sacado.Numero, sacado.Complemento, sacado.Bairro,
                         sacado.Cidade, sacado.UF}),
                 "endereço do pagador"},
                {317, 8, Num, SomenteNumeros(sacado.CEP), "CEP do pagador"},
                {325, 70, Alfa, titulo.Mensagem.join(QChar(' ')), "mensagem"},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
    const QString documentoAvalista = layout::Documento(avalista.CNPJCPF);
    // A guarantor with a name but no document doesn't call for the record. Without an e-mail
    // either, the title ends with its detail.
    if (sacado.Email.trimmed().isEmpty() && documentoAvalista.isEmpty()) {
        return;
    }
    const RegistroCnab registro = Registro(400, QStringLiteral("de e-mail e avalista (tipo 3)"));
    // The block fills positions 52 to 394 of the record, 343 characters. It stays blank when the
    // record is there for the e-mail alone.
    QString bloco = CampoBrancos(343);
    if (!documentoAvalista.isEmpty()) {
        // The guarantor's name is right-aligned, blank-filled on the left, unlike every other
        // name of the file.
        QString nomeAvalista =
            registro.Campo({27, 60, Alfa, avalista.NomeAvalista.trimmed(), "nome do avalista"});
        while (nomeAvalista.endsWith(QChar(' '))) {
            nomeAvalista.chop(1);
        }
        nomeAvalista = nomeAvalista.rightJustified(60, QChar(' '));
        // Positions here count from the start of the block, not of the record: 27 in the block is
        // 78 in the record. The pieces are joined in order and must add up to 343: 10 + 2 + 14 +
        // 60 + 60 + 45 + 8 + 30 + 2 + 112.
        bloco =
            registro.Campo({1, 10, Brancos}) +
            registro.Campo({11, 2, Fixo, avalista.TipoPessoa == pFisica ? "01" : "02",
                            "tipo de inscrição do avalista"}) +
            registro.Campo({13, 14, Inscricao, avalista.CNPJCPF, "CNPJ/CPF do avalista"}) +
            nomeAvalista +
            registro.Campo({87, 60, Alfa,
                            Juntar({avalista.Logradouro, avalista.Numero, avalista.Complemento}),
                            "endereço do avalista"}) +
            registro.Campo({147, 45, Alfa, avalista.Bairro, "bairro do avalista"}) +
            registro.Campo({192, 8, Num, SomenteNumeros(avalista.CEP), "CEP do avalista"}) +
            registro.Campo({200, 30, Alfa, avalista.Cidade, "cidade do avalista"}) +
            registro.Campo({230, 2, Alfa, avalista.UF, "UF do avalista"}) +
            registro.Campo({232, 112, Brancos});
    }
    // The detail is already in the list, so this record takes the number after it.
    remessa.append(registro.Montar({
        {1, 1, Fixo, "3", "tipo de registro"},
        // The address as typed: an e-mail keeps its case and characters.
        {2, 50, Livre, sacado.Email.trimmed(), "e-mail do pagador"},
        {52, 343, Fixo, bloco, "avalista"},
        {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
    }));
}

void TFxBancoInter::GerarRegistroTrailler400(QStringList& remessa) {
    using enum TipoCampoCnab;
    // Both numbers are read before the trailer goes in. With a header and three records the size
    // is 4: the count leaves out the header and gives 3, and the trailer's own number is 5. Type 3
    // records are counted too.
    remessa.append(
        Registro(400, QStringLiteral("trailer CNAB 400"))
            .Montar({
                {1, 1, Fixo, "9", "tipo de registro"},
                {2, 6, Num, static_cast<int>(remessa.size()) - 1, "quantidade de registros"},
                {8, 387, Brancos},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
}

// Builds the list of fields that must match the configured beneficiary. A first line of 240
// characters marks the other format, which the base class handles.
TabelaBeneficiarioRetorno TFxBancoInter::BeneficiarioRetorno(const QStringList& retorno) {
    if (!retorno.isEmpty() && retorno[0].size() == 240) {
        return TFxBancoClass::BeneficiarioRetorno(retorno);
    }
    using I = ItemBeneficiario;
    const TFxCedente& c = Cedente();
    TabelaBeneficiarioRetorno t = BeneficiarioDetalhe400(retorno);
    const QString agencia = SomenteNumeros(c.Agencia());
    // Account and digit are joined and filled to ten digits, the same form the detail has in 28 to
    // 37. Comparing the account without its digit would refuse the bank's own files.
    const QString conta =
        CampoNumerico(SomenteNumeros(c.Conta() + c.ContaDigito.trimmed()), 10, "conta");
    // Each detail names the account: every one is compared, the refusal naming that line's.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        if (retorno[i].startsWith(QLatin1Char('1'))) {
            t.campos.push_back({I::Agencia, i, 24, 4, agencia});
            t.campos.push_back({I::Conta, i, 28, 10, conta});
        }
    }
    t.Ausente(I::Convenio,
              QStringLiteral("os detalhes nomeiam o beneficiário pela agência e pela conta"));
    return t;
}

// Checks the bank in the header first, then reads the details one by one into titles. Within a
// detail the order counts: the wallet decides the width of the number, and the occurrence decides
// how strictly the rest of the line is read.
void TFxBancoInter::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    ConferirBancoRetorno400(boleto, header, fpNumero, fpNome);
    const QString nome = header.Aparado(47, 30);
    // A header date of zeros is accepted and stored as no date.
    boleto.DataArquivo = header.Inteiro(95, 6, 0) > 0 ? header.Data(95, 2) : TDateTime(0);
    // Each detail's agency and account are compared by BeneficiarioRetorno.
    LerTitulosRetorno400(
        boleto, retorno, [this, &retorno](int i) { return Linha(retorno, i); },
        [&](LinhaRetorno& linha, TFxTitulo& titulo) {
            // This runs for every detail, so the last one read decides the branch and account that
            // remain. The ten positions of the account include its digit.
            if (boleto.LeCedenteRetorno) {
                c.Nome = nome;
                c.SetAgencia(linha.Copiar(24, 4));
                c.SetConta(linha.Copiar(28, 10));
            }
            titulo.SeuNumero = linha.Copiar(38, 25);
            titulo.NumeroDocumento = linha.Copiar(98, 10);
            // Must come before the number is read, since Carteira112 looks at the title's wallet
            // to choose between 11 and 10 digits.
            titulo.SetCarteira(linha.Copiar(87, 3));
            titulo.OcorrenciaOriginal.Tipo =
                CodOcorrenciaToTipo(CodigoNumerico(linha.Copiar(90, 2), 0));
            // A line is strict when it reports a settlement or when the paid amount is not zero,
            // whatever its occurrence. It is set before the dates and amounts below so that it
            // applies to them.
            linha.SetEstrita(EhOcorrenciaLiquidacao(titulo.OcorrenciaOriginal.Tipo) ||
                             linha.Inteiro(160, 13, 0) != 0);
            if (titulo.OcorrenciaOriginal.Tipo == toRetornoRegistroRecusado) {
                // The bank's refusal text: one reason, paired with its description.
                const QString texto = linha.Aparado(241, 140);
                titulo.MotivoRejeicaoComando.append(texto);
                titulo.DescricaoMotivoRejeicaoComando.append(texto);
            }
            // Zeros are skipped as "no date" in an ordinary line. A strict line goes to the date
            // reading even then, so a missing date is not passed over here.
            if (linha.Inteiro(92, 6, 0) > 0 || linha.Estrita()) {
                titulo.DataOcorrencia = linha.Data(92, 2);
            }
            // The species is set to a fixed value and not read from the line.
            titulo.EspecieDoc = QStringLiteral("DM");
            if (linha.Inteiro(119, 6, 0) > 0) {
                const TDateTime v = linha.Data(119, 2);
                // Without a usable date the title keeps the due date it had.
                if (v > 0) {
                    titulo.SetVencimento(v);
                }
            }
            titulo.SetValorDocumento(linha.Valor(125, 13));
            titulo.ValorRecebido = linha.Valor(160, 13);
            // The field has ten digits followed by the check digit. Of 00000123458, ten positions
            // give 0000012345 and drop the 8; eleven keep it, for wallet 112 or when the caller
            // asks for the full number.
            const int tamanho = boleto.LerNossoNumeroCompleto || Carteira112(titulo) ? 11 : 10;
            const QString nossoNumero = linha.Copiar(71, tamanho);
            // A letter in the number would tie the payment to no title or to a wrong one, so the
            // error names the exact positions. This check doesn't depend on the line being strict.
            if (!SoDigitos(nossoNumero)) {
                linha.Falhar(71, tamanho, QStringLiteral("nosso número não numérico"));
            }
            titulo.SetNossoNumero(nossoNumero);
            titulo.Sacado.NomeSacado = linha.Copiar(182, 40);
            titulo.Sacado.CNPJCPF = linha.Aparado(227, 14);
            // The credit date is set when the field isn't zero; otherwise the title's own value
            // stays.
            if (linha.Inteiro(173, 6, 0) > 0) {
                titulo.DataCredito = linha.Data(173, 2);
            }
        });
}

}  // namespace banking
