#include "banking/cnab/core/beneficiario_retorno.h"

#include "banking/cnab/core/fx_boleto_erro.h"

#include <algorithm>

namespace banking {

namespace {

// The field as the file holds it, blanks and all; a line too short for it reads as blank.
QString Bruto(const QStringList& linhas, const CampoBeneficiario& campo) {
    if (campo.linha < 0 || campo.linha >= linhas.size()) {
        return {};
    }
    return linhas[campo.linha].mid(campo.posicao - 1, campo.tamanho);
}

QString DoArquivo(const QStringList& linhas, const CampoBeneficiario& campo) {
    return Bruto(linhas, campo).trimmed();
}

// The field of the item, the one on `linha` when the table has one there (a layout that names
// the account on every detail), else the first.
const CampoBeneficiario* Campo(const TabelaBeneficiarioRetorno& tabela, ItemBeneficiario item,
                               int linha = -1) {
    const CampoBeneficiario* primeiro = nullptr;
    for (const CampoBeneficiario& c : tabela.campos) {
        if (c.item != item) {
            continue;
        }
        if (c.linha == linha) {
            return &c;
        }
        if (primeiro == nullptr) {
            primeiro = &c;
        }
    }
    return primeiro;
}

QString Recusa(const QStringList& linhas, const TabelaBeneficiarioRetorno& tabela,
               const CampoBeneficiario& campo, const QString& arquivo) {
    // Words that place both values get them as the file and the beneficiary hold them.
    if (campo.mensagem.contains(QLatin1String("%1"))) {
        return campo.mensagem.arg(Bruto(linhas, campo), campo.configurado);
    }
    if (!campo.mensagem.isEmpty()) {
        return RecusaComPalavras(campo.mensagem, arquivo, campo.configurado);
    }
    switch (campo.item) {
        case ItemBeneficiario::Documento:
            return RecusaDocumentoRetorno(arquivo, campo.configurado);
        case ItemBeneficiario::Convenio:
            return RecusaConvenioRetorno(arquivo, campo.configurado);
        case ItemBeneficiario::Agencia:
        case ItemBeneficiario::Conta:
            break;
    }
    // Agency and account name the account together, as the file's line and the beneficiary
    // hold them.
    const CampoBeneficiario* agencia = Campo(tabela, ItemBeneficiario::Agencia, campo.linha);
    const CampoBeneficiario* conta = Campo(tabela, ItemBeneficiario::Conta, campo.linha);
    return RecusaContaRetorno(agencia ? DoArquivo(linhas, *agencia) : QString(),
                              conta ? DoArquivo(linhas, *conta) : QString(),
                              agencia ? agencia->configurado : QString(),
                              conta ? conta->configurado : QString());
}

}  // namespace

QString RecusaDocumentoRetorno(const QString& arquivo, const QString& configurado) {
    return QStringLiteral(
               "CNPJ\\CPF: %1 do arquivo não corresponde aos dados do Cedente "
               "(CNPJ\\CPF: %2)!")
        .arg(arquivo.trimmed(), configurado.trimmed());
}

QString RecusaConvenioRetorno(const QString& arquivo, const QString& configurado) {
    return QStringLiteral("Convênio: %1 do arquivo não corresponde ao convênio %2 do Cedente!")
        .arg(arquivo.trimmed(), configurado.trimmed());
}

QString RecusaContaRetorno(const QString& agenciaArquivo, const QString& contaArquivo,
                           const QString& agenciaConfigurada, const QString& contaConfigurada) {
    return QStringLiteral(
               "Agencia: %1 \\ Conta: %2 do arquivo não correspondem aos dados do "
               "Cedente (Agencia: %3 \\ Conta: %4)!")
        .arg(agenciaArquivo.trimmed(), contaArquivo.trimmed(), agenciaConfigurada.trimmed(),
             contaConfigurada.trimmed());
}

QString RecusaComPalavras(const QString& palavras, const QString& arquivo,
                          const QString& configurado) {
    return QStringLiteral("%1 (arquivo: %2; Cedente: %3)")
        .arg(palavras, arquivo.trimmed(), configurado.trimmed());
}

bool TabelaBeneficiarioRetorno::Traz(ItemBeneficiario item) const {
    return Campo(*this, item) != nullptr;
}

void TabelaBeneficiarioRetorno::Definir(const CampoBeneficiario& campo) {
    for (CampoBeneficiario& c : campos) {
        if (c.item == campo.item) {
            c = campo;
            return;
        }
    }
    std::erase_if(ausentes, [&](const ItemAusente& a) { return a.item == campo.item; });
    campos.push_back(campo);
}

void TabelaBeneficiarioRetorno::Ausente(ItemBeneficiario item, const QString& motivo) {
    std::erase_if(campos, [&](const CampoBeneficiario& c) { return c.item == item; });
    std::erase_if(ausentes, [&](const ItemAusente& a) { return a.item == item; });
    ausentes.push_back({item, motivo});
}

void TabelaBeneficiarioRetorno::SemCamposEmBranco(const QStringList& linhas) {
    std::vector<CampoBeneficiario> emBranco;
    std::erase_if(campos, [&](const CampoBeneficiario& c) {
        if (!ValorComparadoBeneficiario(DoArquivo(linhas, c)).isEmpty()) {
            return false;
        }
        emBranco.push_back(c);
        return true;
    });
    for (const CampoBeneficiario& c : emBranco) {
        const bool dito = std::any_of(ausentes.begin(), ausentes.end(),
                                      [&](const ItemAusente& a) { return a.item == c.item; });
        if (!Traz(c.item) && !dito) {
            ausentes.push_back({c.item, QStringLiteral("o arquivo deixa %1-%2 %3 em branco")
                                            .arg(c.posicao)
                                            .arg(c.posicao + c.tamanho - 1)
                                            .arg(c.linha == 0 ? QStringLiteral("do header")
                                                              : QStringLiteral("do detalhe"))});
        }
    }
}

QString ValorComparadoBeneficiario(const QString& valor) {
    QString v;
    v.reserve(valor.size());
    for (const QChar ch : valor) {
        if (ch.isLetterOrNumber() && ch.unicode() < 128) {
            v += ch.toUpper();
        }
    }
    qsizetype zeros = 0;
    while (zeros < v.size() && v[zeros] == QChar('0')) {
        ++zeros;
    }
    return v.mid(zeros);
}

void ConferirBeneficiarioRetorno(const QStringList& linhas,
                                 const TabelaBeneficiarioRetorno& tabela) {
    for (const CampoBeneficiario& campo : tabela.campos) {
        const QString arquivo = DoArquivo(linhas, campo);
        const QString doArquivo = ValorComparadoBeneficiario(arquivo);
        if (doArquivo.isEmpty()) {
            continue;
        }
        if (doArquivo != ValorComparadoBeneficiario(campo.configurado)) {
            throw EFxBoleto(Recusa(linhas, tabela, campo, arquivo));
        }
    }
}

}  // namespace banking
