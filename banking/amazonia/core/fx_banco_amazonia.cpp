// Banco da Amazônia layout: identity, the nosso número and its digit, barcode, printed fields,
// the remittance file name, the CNAB 400 return in its two variants and the refusal of a
// CNAB 400 remittance.
#include "banking/amazonia/core/fx_banco_amazonia.h"

#include <QDir>
#include <QFileInfo>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

TFxBancoAmazonia::TFxBancoAmazonia(TFxBanco* AOwner) : TFxBancoSegmentos240(AOwner) {
    DefinirIdentidade(3, 5, "Banco da Amazônia");
    // The barcode depends on the 16 positions of the number and the 3 of the agency: with them
    // both of its variants come to 43 positions before the check digit.
    DefinirTamanhos(16, 3, 7, 3);
    fpCodigosMoraAceitos = QStringLiteral("123");
}

void RegistrarLayoutAmazonia() {
    RegistrarLayoutDe<TFxBancoAmazonia>(cobBancoDaAmazonia);
}

// Looks at the wallet first and then at the length of the convênio: wallet 001 gives 20, a
// convênio such as 1234 gives 16 and 1234567 gives 10. The convênio comes from the beneficiary and
// not from the argument, and without one the method throws, even for wallet 001.
int TFxBancoAmazonia::CalcularTamMaximoNossoNumero(const QString& carteira, const QString&,
                                                   const QString&) {
    const QString convenio = Cedente().Convenio;
    if (convenio.isEmpty()) {
        throw EFxBoleto(
            QStringLiteral("Banco da Amazonia requer que o número do convênio seja informado."));
    }
    if (carteira == QLatin1String("001")) {
        return 20;
    }
    return convenio.trimmed().size() <= 4 ? 16 : 10;
}

// Wallet 001 is filled with spaces on the right up to 20, the others with zeros on the left: 123
// with a convênio of 4 characters becomes 0000000000000123. Qt's justify calls do not cut a longer
// number.
QString TFxBancoAmazonia::NossoNumeroFormatado(const TFxTitulo& titulo) {
    const int m =
        CalcularTamMaximoNossoNumero(titulo.Carteira(), titulo.NossoNumero(), Cedente().Convenio);
    return titulo.Carteira() == QLatin1String("001")
               ? titulo.NossoNumero().leftJustified(m, QChar(' '))
               : titulo.NossoNumero().rightJustified(m, QChar('0'));
}

// Modulus 11 over the padded number. For 1234567890123456 the first eleven digits give
// 7+16+27+8+15+24+35+48+63+0+9 = 252, remainder 10, digit 11 - 10 = 1.
QString TFxBancoAmazonia::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    const QString digitos = SomenteNumeros(titulo.NossoNumero());
    const QString x = titulo.Carteira() == QLatin1String("001")
                          ? digitos.leftJustified(fpTamanhoMaximoNossoNum, QChar(' '))
                          : digitos.rightJustified(fpTamanhoMaximoNossoNum, QChar('0'));
    // The bank's digit weighs the first 11 positions of the padded number only.
    static const int kPesos[11] = {7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    const QString onze = x.left(11);
    int soma = 0;
    for (int i = 0; i < onze.size(); ++i) {
        const QChar ch = onze[i];
        // In wallet 001 a short number leaves padding spaces among the eleven positions; they
        // count as zero.
        const int d = ch >= QChar('0') && ch <= QChar('9') ? ch.unicode() - '0' : 0;
        soma += d * kPesos[i];
    }
    const int r = soma % 11;
    if (r == 0) {
        return QStringLiteral("0");
    }
    // Remainder 1 would give 10, which does not fit one position, so it is written as X.
    return r == 1 ? QStringLiteral("X") : QString::number(11 - r);
}

QString TFxBancoAmazonia::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    // The digit is printed for a convênio of exactly 4 characters outside wallet 001; in the other
    // cases the padded number stands alone.
    if (Cedente().Convenio.size() == 4 && titulo.Carteira() != QLatin1String("001")) {
        return NossoNumeroFormatado(titulo) + QChar('.') + CalcularDigitoVerificador(titulo);
    }
    return NossoNumeroFormatado(titulo);
}

QString TFxBancoAmazonia::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    bool ok = false;
    // Going through a number drops the zeros in front, so account 0001234 prints as 1234. An
    // account that is not numeric prints as 0.
    const qint64 conta = c.Conta().trimmed().toLongLong(&ok);
    return c.Agencia() + QChar('-') + c.AgenciaDigito + QStringLiteral(" / ") +
           QString::number(ok ? conta : 0) + QChar('-') + c.ContaDigito;
}

// Builds 43 positions and then puts the check digit in fifth place. The common start takes 22:
// bank and currency, due factor, value, agency and its digit.
QString TFxBancoAmazonia::MontarCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const QString inicio = QStringLiteral("0039") + MontarFatorVencimento(titulo.Vencimento()) +
                           CampoValor(titulo.ValorDocumento(), 10, "valor do documento") +
                           CampoNumerico(SomenteNumeros(c.Agencia()), fpTamanhoAgencia, "agência") +
                           CampoNumerico(SomenteNumeros(c.AgenciaDigito), 1, "dígito da agência");
    const QString digitos = SomenteNumeros(titulo.NossoNumero());
    QString texto;
    if (titulo.Carteira() == QLatin1String("001")) {
        // Wallet 001 uses the last 7 digits of the number, the due date in 6 and eight zeros, 21
        // positions in all. The other branch reaches the same 21 with convênio 4, number 16 and
        // the closing 8; a change in one width must be made up elsewhere in its branch.
        texto = inicio + CampoNumerico(digitos.right(7), 7, "nosso número") +
                FormatarDataCnab(titulo.Vencimento(), QStringLiteral("ddmmyy")) +
                QStringLiteral("00000000");
    } else {
        texto = inicio + CampoNumerico(SomenteNumeros(c.Convenio), 4, "convênio") +
                CampoNumerico(digitos, fpTamanhoMaximoNossoNum, "nosso número") + QChar('8');
    }
    // The digit is worked out over the 43 positions and goes after the first four, which makes 44.
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

QString TFxBancoAmazonia::CalcularNomeArquivoRemessa() {
    const TFxBoleto& boleto = FxBoleto();
    const QDir pasta(boleto.DirArqRemessa);
    // A name set by the user wins and is returned without a look at whether the file exists.
    if (!boleto.NomeArqRemessa.isEmpty()) {
        return pasta.filePath(boleto.NomeArqRemessa);
    }
    const QString base =
        QStringLiteral("VAN_AMZ") +
        FormatarDataCnab(platform::base::DateTimeToTDateTime(boleto.Agora()),
                         QStringLiteral("yyyymmdd")) +
        CampoNumerico(SomenteNumeros(Cedente().CodigoCedente), 10, "código do cedente") +
        (boleto.LayoutRemessa == c240 ? QStringLiteral("_CNAB240REM")
                                      : QStringLiteral("_CNAB400REM"));
    // Takes the first number from 001 to 999 whose file is not in the folder. Nothing is reserved
    // here, so until the file is written a second call gives the same name.
    for (int n = 1; n <= 999; ++n) {
        const QString candidato =
            pasta.filePath(base + QChar('.') + QString::number(n).rightJustified(3, QChar('0')));
        if (!QFileInfo::exists(candidato)) {
            return candidato;
        }
    }
    throw EFxBoleto(QStringLiteral("Não há mais nomes livres para arquivos de remessa do dia em %1")
                        .arg(boleto.DirArqRemessa));
}

// The three CNAB 400 record methods end here, so a remittance in that format stops with a message
// at the first record and no partial file content is built.
void TFxBancoAmazonia::Recusar400() const {
    throw EFxBoleto(QStringLiteral("CNAB 400 não implementado."));
}

void TFxBancoAmazonia::GerarRegistroHeader400(int, QStringList&) {
    Recusar400();
}

void TFxBancoAmazonia::GerarRegistroTransacao400(TFxTitulo&, QStringList&) {
    Recusar400();
}

void TFxBancoAmazonia::GerarRegistroTrailler400(QStringList&) {
    Recusar400();
}

// The wallet must be set in the title before this call, as the allowed length depends on it. Zeros
// in front are dropped only when the number read is too long: with a limit of 10, 00012345678
// becomes 12345678, while 0012345678 stays as it is.
void TFxBancoAmazonia::DefinirNossoNumeroLido(TFxTitulo& titulo, const QString& lido) const {
    QString digitos = SomenteNumeros(lido);
    const int m =
        fpAOwner->CalcularTamMaximoNossoNumero(titulo.Carteira(), digitos, Cedente().Convenio);
    if (digitos.size() > m) {
        digitos = SemZerosAEsquerda(digitos);
    }
    titulo.SetNossoNumero(digitos);
}

// Reads the header, decides the variant, then makes one title for each detail line. The variant
// moves several fields, such as the reason at 81 or 87 and the number at 63 or 71, so a changed
// position must be checked for both.
void TFxBancoAmazonia::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = CabecalhoRetorno(*this, retorno, 77, fpNumero);
    // Variant A for a convênio of fewer than 7 characters, B (the convênio at 150-156) otherwise:
    // the file says which.
    const bool a = !ConvenioLongo400(retorno);
    const QString nome = header.Aparado(47, 30);
    const QString agencia = header.Aparado(27, 4);
    const QString agenciaDigito = header.Copiar(31, 1);
    const QString conta = header.Aparado(32, 8);
    const QString contaDigito = header.Copiar(40, 1);
    const QString codigo = a ? header.Copiar(41, 6) : header.Copiar(150, 7);

    // Without LeCedenteRetorno agency, account and convênio are compared through the layout's
    // table.
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(101, 7, 0));
    // A zero date leaves DataArquivo as it was.
    if (header.Inteiro(95, 6, 0) > 0) {
        boleto.DataArquivo = header.Data(95, 2);
    }
    // Done before the detail lines, because the length of the nosso número depends on the convênio
    // and its calculation throws when that is empty.
    if (boleto.LeCedenteRetorno) {
        c.Nome = nome;
        c.SetAgencia(agencia);
        c.AgenciaDigito = agenciaDigito;
        c.SetConta(conta);
        c.ContaDigito = contaDigito;
        c.CodigoCedente = codigo;
        c.Convenio = codigo;
    }

    boleto.ListadeBoletos.Clear();
    // A local that lives to the end of the method, so that the length of the number, 11 in variant
    // A and 20 in B, holds for the whole loop.
    const TamanhoDuranteLeitura tamanho(*this, a ? 11 : 20);
    // Leaves out the first and last lines, header and trailer; a file of two lines gives an empty
    // list.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        const QString tipo = linha.Copiar(1, 1);
        // Type 1 is a detail in both variants, type 7 in variant B alone.
        if (tipo != QLatin1String("1") && (a || tipo != QLatin1String("7"))) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        t->SeuNumero = a ? linha.Copiar(38, 25) : linha.Copiar(39, 25);
        t->NumeroDocumento = linha.Copiar(117, 10);
        const int ocorrencia = static_cast<int>(linha.Inteiro(109, 2, 0));
        t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);
        // Set before the amounts and dates are read: in a payment, or where the amount received is
        // not zero, a damaged field must stop the reading instead of passing as a default.
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo) ||
                         linha.Inteiro(254, 13, 0) != 0);
        switch (ocorrencia) {
            case 5:
            case 6:
            case 7:
            case 8:
            case 15:
            case 46:
                // Variant A keeps the code as a number and B as read, so occurrence 06 becomes "6"
                // in one and "06" in the other.
                t->CodigoLiquidacao = a ? QString::number(ocorrencia) : linha.Copiar(109, 2);
                t->CodigoLiquidacaoDescricao =
                    TipoOcorrenciaToDescricao(t->OcorrenciaOriginal.Tipo);
                break;
            default:
                break;
        }
        if (ocorrencia >= 2 && ocorrencia <= 10) {
            const int pos = a ? 81 : 87;
            const QString motivo = linha.Copiar(pos, 2);
            int numero = CodigoNumerico(motivo, -1);
            if (numero < 0) {
                // Variant A carries the motive as a number: anything else is a damaged file.
                if (a) {
                    linha.Falhar(pos, 2, QStringLiteral("motivo não numérico"));
                }
                // In variant B a reason that is not numeric is kept as read in
                // MotivoRejeicaoComando, and its description is looked up as code 0.
                numero = 0;
            }
            t->MotivoRejeicaoComando.append(motivo);
            t->DescricaoMotivoRejeicaoComando.append(
                CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, numero));
        }
        // Runs first, so that the amounts set below are the ones that stay where both fill the
        // same field.
        LerDatasEValoresDetalhe400(linha, *t);
        t->ValorRecebido = linha.Valor(254, 13);
        t->ValorPago = t->ValorRecebido;
        t->ValorOutrosCreditos = linha.Valor(280, 13);
        t->ValorOutrasDespesas = linha.Valor(189, 13);
        t->ValorDespesaCobranca = linha.Valor(182, 7);
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        // Must come before DefinirNossoNumeroLido, which uses the wallet to find the allowed
        // length.
        t->SetCarteira(linha.Copiar(107, 2));
        DefinirNossoNumeroLido(*t, a ? linha.Copiar(63, 11) : linha.Copiar(71, 10));
        // A zero credit date is skipped in an ordinary line, but in a strict one the field is read
        // regardless, so that a payment with a bad date does not go unnoticed.
        if (linha.Inteiro(176, 6, 0) != 0 || linha.Estrita()) {
            t->DataCredito = linha.Data(176, 2);
        }
    }
}

// Starts from the general table and then sets the items of this bank. The size of the first line
// tells the formats apart: 240 characters add the rule for the document in the header, another
// size sets agency, account and convênio for CNAB 400. An empty return keeps the general table.
TabelaBeneficiarioRetorno TFxBancoAmazonia::BeneficiarioRetorno(const QStringList& retorno) {
    TabelaBeneficiarioRetorno t = TFxBancoClass::BeneficiarioRetorno(retorno);
    if (!retorno.isEmpty() && retorno[0].size() != 240) {
        // The header's agency (27-30) and account (8 positions at 32-39, the bank's accounts
        // have 7: compared without the zeros in front).
        t.Definir({ItemBeneficiario::Agencia, 0, 27, 4, SomenteNumeros(Cedente().Agencia())});
        t.Definir({ItemBeneficiario::Conta, 0, 32, 8, SomenteNumeros(Cedente().Conta())});
        t.Definir(ConvenioCurtoOuLongo400(retorno));
    } else if (!retorno.isEmpty()) {
        t.Definir(DocumentoInvalidoHeader240());
    }
    return t;
}

}  // namespace banking
